// Fill effect 4: the grid fills one column at a time in a random order; each
// complete column appears as a bar at a screen corner, tips over onto the
// bottom or top edge, tips up again while sliding to its column and lands
// there upside down.
#pragma once

struct DisplayContext;

// Called once per icon by CycleStep.
void FillColumnTumble(DisplayContext& d);
