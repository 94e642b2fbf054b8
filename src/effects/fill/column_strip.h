// What the column tumble and the column cartwheel share: icons collected from
// the bottom slot up into one column of the holding strip, then carried into
// a grid column, the columns taken in a shuffled order. Each effect keeps the
// fields under its own names; this names them for the shared steps.
#pragma once

#include <vector>

struct DisplayContext;

struct ColumnStrip {
  int& slot;    // strip row of the icon collected last; counts down, 0: column complete
  int& column;  // columns placed so far: the position in CellOrder
  // Per strip row, entries 0..RowCount - 1: the slot's y and its distances
  // from the bottom and the top row.
  std::vector<double>& stripY;
  std::vector<double>& fromBottom;
  std::vector<double>& fromTop;
};

// The fill's fresh start: the screen cleared and committed, the strip empty,
// nothing placed, the grid's columns shuffled.
void StartColumnStrip(DisplayContext& d, ColumnStrip strip);
// Keeps the current icon in the next slot up and returns that slot's row.
int CollectIntoColumnStrip(DisplayContext& d, ColumnStrip strip);
