// Fill effect 2: flocks of RowCount icons, collected out of sight, fly
// together to scattered cells from a source drawn per flock: the edge
// middles, the centre, random edge points via a meeting point, or a corner.
#pragma once

#include <vector>

struct FlockState {
  int FlockCount = 0;   // icons collected in the current flock
  int FlockSource = 1;  // 1 edge middles, 2 centre, 3 edge points and a meeting point, 4 a corner
  int FlockCorner = 0;  // for source 4: 0 top-left, 1 bottom-right, 2 bottom-left, 3 top-right
  // Per slot of the flock, entries 1..RowCount.
  std::vector<double> FlockTargetX, FlockTargetY;  // the slot's cell
  std::vector<double> FlockStartX, FlockStartY;    // where the current leg starts
  std::vector<double> FlockStepX, FlockStepY;      // per-frame distance of the current leg
  std::vector<double> FlockX, FlockY;              // position while flying
  std::vector<double> FlockStripY;                 // the slot's y in the holding strip
};

struct DisplayContext;

// Called once per icon by CycleStep.
void FillFlock(DisplayContext& d);
