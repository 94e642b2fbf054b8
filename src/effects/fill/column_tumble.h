// Fill effect 4: the grid fills one column at a time in a random order; each
// complete column appears as a bar at a screen corner, tips over onto the
// bottom or top edge, tips up again while sliding to its column and lands
// there upside down.
#pragma once

#include <vector>

struct ColumnTumbleState {
  int TumbleSlot = 0;    // strip row of the icon collected last; counts down
  int TumbleColumn = 0;  // columns placed so far: the position in CellOrder
  int TumbleCorner = 0;  // 0..3, the corner of the current column's first quarter turn
  int TumbleTargetX = 0;
  double TumbleSlide = 0, TumbleSlideStep = 0;
  // Per strip row, entries 0..RowCount - 1.
  std::vector<double> TumbleStripY, TumbleFromBottom, TumbleFromTop;
};

struct DisplayContext;

// Called once per icon by CycleStep.
void FillColumnTumble(DisplayContext& d);
