// Fill effect 7: the grid fills one column at a time in a random order; each
// complete column appears upright in the first or last column and cartwheels
// to its own place, one full turn about its bottom or top icon while that
// icon slides sideways and hops to the far edge row and back.
#pragma once

#include <vector>

struct ColumnCartwheelState {
  int WheelSlot = 0;     // row of the icon collected last; counts down, 0: column complete
  int WheelColumn = 0;   // columns completed so far: the position in CellOrder
  double WheelLift = 0;  // the pivot's vertical step per frame
  // Per row, entries 0..RowCount - 1: the strip slot's y and the distances
  // from the bottom and the top row.
  std::vector<double> WheelStripY, WheelFromBottom, WheelFromTop;
};

struct DisplayContext;

// Called once per icon by CycleStep.
void FillColumnCartwheel(DisplayContext& d);
