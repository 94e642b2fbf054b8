// The own state of every effect, kept between calls for one cycle.
#pragma once

#include <vector>

#include "effects/clear/ring_dance.h"
#include "effects/clear/vortex_dance.h"
#include "effects/fill/arc_swing.h"
#include "effects/fill/column_cartwheel.h"
#include "effects/fill/column_spin.h"
#include "effects/fill/column_tumble.h"
#include "effects/fill/flock.h"
#include "effects/fill/ring_spiral.h"
#include "effects/fill/spiral_sides.h"
#include "effects/fill/zoom_drop.h"
#include "platform/surface.h"

struct EffectStates {
  RingDanceState ringDance;
  VortexDanceState vortexDance;
  SpiralSidesState spiralSides;
  FlockState flock;
  ArcSwingState arcSwing;
  ColumnTumbleState columnTumble;
  ColumnSpinState columnSpin;
  RingSpiralState ringSpiral;
  ColumnCartwheelState columnCartwheel;
  ZoomDropState zoomDrop;
  // The icon squares of a dance or clear frame drawn from the snapshot.
  std::vector<SquareCopy> snapshotSquares;
};
