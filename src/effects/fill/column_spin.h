// Fill effect 5: each group of RowCount icons slides in along its rows to a
// column at the screen's centre, spins once about a pivot that circles the
// centre (as one bar either way, or opening like scissors) and flies out to
// its scattered cells.
#pragma once

#include <vector>

struct ColumnSpinState {
  int SpinCount = 0;      // icons collected in the current group
  int SpinMode = 0;       // 0 all clockwise, 1 all counter-clockwise, 2 each slot by its SpinSense
  int SpinPivotCase = 0;  // 0..3: where the pivot's orbit lies
  double SpinOrbitX = 0, SpinOrbitY = 0, SpinOrbitRadius = 0;
  double SpinPivotAngle = 0;  // clock minutes
  // Per slot of the group, entries 1..RowCount.
  std::vector<double> SpinStripY;  // the slot's y in the holding strip and its row on the screen
  std::vector<double> SpinRadius;  // from the slot's icon centre up to the screen's centre row
  std::vector<int> SpinSense;      // under SpinMode 2: 0 clockwise, 1 counter-clockwise
  std::vector<double> SpinTargetX, SpinTargetY;  // the slot's cell
};

struct DisplayContext;

// Called once per icon by CycleStep.
void FillColumnSpin(DisplayContext& d);
