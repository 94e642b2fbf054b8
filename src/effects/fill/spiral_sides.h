// Fill effect 1: the grid fills ring by ring from the outside in, clockwise
// from the top-left corner; each finished side of a ring flies out of the
// screen centre to its cells, straight or in two legs.
#pragma once

struct DisplayContext;

// Called once per icon by CycleStep.
void FillSpiralSides(DisplayContext& d);
