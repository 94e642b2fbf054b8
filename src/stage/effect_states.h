// The own state of every effect, kept between calls for one cycle.
#pragma once

#include <vector>

#include "platform/compositors/frame_shapes.h"
#include "platform/numeric.h"
#include "stage/cell_flight.h"

// Fill effect 1, spiral sides.
struct SpiralSidesState {
  int SpiralSide = 1;                     // side being collected: 1 top, 2 right, 3 bottom, 4 left
  int SpiralCol = 0;                      // column (from 1) of the cell collected last
  int SpiralRow = 0;                      // row (from 0) of the cell collected last
  int SpiralLeft = 0, SpiralTop = 0;      // finished columns at the left, rows at the top
  int SpiralRight = 0, SpiralBottom = 0;  // rightmost open column, lowest open row bound
  double SpiralOriginX = 0, SpiralOriginY = 0;  // where every flight starts
  double SpeedWork = 0;                         // frames of a leg; shrinks as the sides do
  // Per side, indexed by column (top, bottom) or row (right, left), 1..max(ColCount, RowCount).
  std::vector<double> SideTargetX, SideTargetY, SideStepX, SideStepY, SideX, SideY;
};

// Fill effect 2, flock.
struct FlockState {
  int FlockCount = 0;    // icons collected in the current flock
  int FlockSource = 1;   // 1 edge middles, 2 centre, 3 edge points and a meeting point, 4 a corner
  int FlockCorner = 0;   // for source 4: 0 top-left, 1 bottom-right, 2 bottom-left, 3 top-right
  double SpeedWork = 0;  // frames of a leg
  // Per slot of the flock, entries 1..RowCount.
  std::vector<double> FlockTargetX, FlockTargetY;  // the slot's cell
  std::vector<double> FlockStartX, FlockStartY;    // where the current leg starts
  std::vector<double> FlockStepX, FlockStepY;      // per-frame distance of the current leg
  std::vector<double> FlockX, FlockY;              // position while flying
  std::vector<double> FlockStripY;                 // the slot's y in the holding strip
};

// Fill effect 3, arc swing.
struct ArcSwingState {
  int ArcCount = 0;
  bool ArcByQuadrant = true;
  int ArcPattern = 0;
  double SpeedWork = 0;  // clock minutes a frame
  // Per slot of the group, entries 1..RowCount.
  std::vector<double> ArcTargetX, ArcTargetY;
  std::vector<double> ArcCenterX, ArcCenterY, ArcRadius;
  std::vector<double> ArcAngle, ArcTurn;  // clock minutes, and their change per frame
  std::vector<double> ArcStripY;
};

// Fill effect 4, column tumble.
struct ColumnTumbleState {
  int TumbleSlot = 0;    // strip row of the icon collected last; counts down
  int TumbleColumn = 0;  // columns placed so far: the position in CellOrder
  int TumbleCorner = 0;  // 0..3, the corner of the current column's first quarter turn
  int TumbleTargetX = 0;
  double TumbleSlide = 0, TumbleSlideStep = 0;
  double SpeedWork2 = 0;  // clock minutes a frame of the first quarter turn
  // Per strip row, entries 0..RowCount - 1.
  std::vector<double> TumbleStripY, TumbleFromBottom, TumbleFromTop;
};

// Fill effect 5, column spin.
struct ColumnSpinState {
  int SpinCount = 0;      // icons collected in the current group
  int SpinMode = 0;       // 0 all clockwise, 1 all counter-clockwise, 2 each slot by its SpinSense
  int SpinPivotCase = 0;  // 0..3: where the pivot's orbit lies
  double SpinOrbitX = 0, SpinOrbitY = 0, SpinOrbitRadius = 0;
  double SpinPivotAngle = 0;  // clock minutes
  double SpeedWork = 0;       // frames of the slide-in and of the fly-out
  double SpeedWork2 = 0;      // clock minutes a frame of the spin
  // Per slot of the group, entries 1..RowCount.
  std::vector<double> SpinStripY;  // the slot's y in the holding strip and its row on the screen
  std::vector<double> SpinRadius;  // from the slot's icon centre up to the screen's centre row
  std::vector<int> SpinSense;      // under SpinMode 2: 0 clockwise, 1 counter-clockwise
  std::vector<double> SpinTargetX, SpinTargetY;  // the slot's cell
  CellFlight flight;                             // the fly-out
};

// Fill effect 6, ring spiral.
struct RingSpiralState {
  int RingCount = 0;      // icons collected in the current group
  double RingRadius = 0;  // pixels; changes per drawn icon during the spin
  double RingPulse =
      0;  // 0.3 to 0.7 times the scale: radius change per drawn icon while the ring breathes
  double RingShrink = 0;  // radius decrease per drawn icon in the spin's last quarter
  int RingSense = 0;      // 0 the spin turns clockwise, 1 counter-clockwise
  double SpeedWork = 0;   // frames of the fly-out
  double SpeedWork2 = 0;  // pixels the radius loses a frame of the fall
  // Per slot of the group, entries 1..RowCount.
  std::vector<double> RingStripY;                // the slot's y in the holding strip
  std::vector<double> RingAngle;                 // the slot's angle on the ring, clock minutes
  std::vector<double> RingTargetX, RingTargetY;  // the slot's cell
  CellFlight flight;                             // the fly-out
};

// Fill effect 7, column cartwheel.
struct ColumnCartwheelState {
  int WheelSlot = 0;     // row of the icon collected last; counts down, 0: column complete
  int WheelColumn = 0;   // columns completed so far: the position in CellOrder
  double WheelLift = 0;  // the pivot's vertical step per frame
  // Per row, entries 0..RowCount - 1: the strip slot's y and the distances
  // from the bottom and the top row.
  std::vector<double> WheelStripY, WheelFromBottom, WheelFromTop;
};

// Fill effect 8, zoom drop.
struct ZoomDropState {
  int ZoomCount = 0;
  std::vector<double> ZoomStripY;
  double ZoomStartW = 0, ZoomStartH = 0;
  double ZoomW = 0, ZoomH = 0;
  double SpeedWork = 0;  // the pace the growth is worked out from
};

// The clear to the corners, which ends clear sequence 1.
struct CornersState {
  double SpeedWork = 0;           // frames of the flight
  std::vector<int> TargetCorner;  // per cell (1..CellCount): 1 top-left .. 4 bottom-right
  CellFlight flight;
};

// The fly-outs, which end clear sequences 2 and 3.
struct FlyOutState {
  double SpeedWork = 0;           // pixels a frame
  std::vector<int> FlyDirection;  // per cell (1..CellCount): 1..4 of the mode's directions
  // Per cell, StepX or StepY (by direction) flags the icon as gone with 1.
  CellFlight flight;
};

// Clear sequences 1 and 2, the ring dances.
struct RingDanceState {
  // Top-left corner of each cell's icon centred on its ring point (1..CellCount).
  std::vector<double> CircleX, CircleY;
  double SpeedWork = 0;  // frames of a leg's length
  CellFlight flight;
};

// Clear sequence 3, the vortex dance.
struct VortexDanceState {
  // Per cell (1..CellCount): its circle's radius in pixels, its angle on the
  // circle in clock minutes, its icon's top-left corner centred on the circle
  // point, and where the icon stood at the end of the glide out.
  std::vector<int> VortexRadius, VortexAngle;
  std::vector<double> VortexTargetX, VortexTargetY;
  std::vector<double> VortexParkX, VortexParkY;
  // Per cell, the way it turns in the spiral: 0 clockwise inwards, 1 the other way.
  std::vector<int> VortexSense;
  double SpeedWork = 0;  // frames of the glide out and of the glide home
  CellFlight flight;
  // The headings of the whole minutes an angle can reach, worked out once.
  std::vector<Heading> minuteHeadings;
};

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
  CornersState corners;
  FlyOutState flyOut;
  // The icon squares of a dance or clear frame drawn from the snapshot.
  std::vector<SquareCopy> snapshotSquares;
  // The snapshot's icon squares while a clear holds them apart from Pic_Copy.
  HeldSquares snapshotIcons;
};
