// The own state of every effect, kept between calls for one cycle.
#pragma once

#include "effects/fill/zoom_drop.h"

struct EffectStates {
  ZoomDropState zoomDrop;
};
