// The dance that opens clear sequence 3: the icons glide to random points on
// circles round the screen centre, spiral into the centre turning one way,
// spiral back out turning the other, and glide home.
#pragma once

#include <vector>

struct VortexDanceState {
  // Per cell (1..CellCount): its circle's radius in pixels, its angle on the
  // circle in clock minutes, its icon's top-left corner centred on the circle
  // point, and where the icon stood at the end of the glide out.
  std::vector<int> VortexRadius, VortexAngle;
  std::vector<double> VortexTargetX, VortexTargetY;
  std::vector<double> VortexParkX, VortexParkY;
};

struct DisplayContext;

// Ends with Display showing the snapshot.
void VortexDance(DisplayContext& d);
