// Fill effect 1: the grid fills ring by ring from the outside in, clockwise
// from the top-left corner; each finished side of a ring flies out of the
// screen centre to its cells, straight or in two legs.
#pragma once

#include <vector>

struct SpiralSidesState {
  int SpiralSide = 1;                     // side being collected: 1 top, 2 right, 3 bottom, 4 left
  int SpiralCol = 0;                      // column (from 1) of the cell collected last
  int SpiralRow = 0;                      // row (from 0) of the cell collected last
  int SpiralLeft = 0, SpiralTop = 0;      // finished columns at the left, rows at the top
  int SpiralRight = 0, SpiralBottom = 0;  // rightmost open column, lowest open row bound
  double SpiralOriginX = 0, SpiralOriginY = 0;  // where every flight starts
  // Per side, indexed by column (top, bottom) or row (right, left), 1..max(ColCount, RowCount).
  std::vector<double> SideTargetX, SideTargetY, SideStepX, SideStepY, SideX, SideY;
};

struct DisplayContext;

// Called once per icon by CycleStep.
void FillSpiralSides(DisplayContext& d);
