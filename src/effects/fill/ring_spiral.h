// Fill effect 6: each group of RowCount icons appears on a wide ring around
// the screen centre, the ring contracts, turns a little more than once as a
// breathing spiral that winds into the centre, and the icons fly from the
// centre to their scattered cells.
#pragma once

#include <vector>

struct RingSpiralState {
  int RingCount = 0;      // icons collected in the current group
  double RingRadius = 0;  // pixels; changes per drawn icon during the spin
  double RingPulse = 0;   // 0.3 to 0.7: radius change per drawn icon while the ring breathes
  double RingShrink = 0;  // radius decrease per drawn icon in the spin's last quarter
  int RingSense = 0;      // 0 the spin turns clockwise, 1 counter-clockwise
  // Per slot of the group, entries 1..RowCount.
  std::vector<double> RingStripY;                // the slot's y in the holding strip
  std::vector<double> RingAngle;                 // the slot's angle on the ring, clock minutes
  std::vector<double> RingTargetX, RingTargetY;  // the slot's cell
};

struct DisplayContext;

// Called once per icon by CycleStep.
void FillRingSpiral(DisplayContext& d);
