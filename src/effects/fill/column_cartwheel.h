// Fill effect 7: the grid fills one column at a time in a random order; each
// complete column appears upright in the first or last column and cartwheels
// to its own place, one full turn about its bottom or top icon while that
// icon slides sideways and hops to the far edge row and back.
#pragma once

struct DisplayContext;

// Called once per icon by CycleStep.
void FillColumnCartwheel(DisplayContext& d);
