// Fill effect 6: each group of RowCount icons appears on a wide ring around
// the screen centre, the ring contracts, turns a little more than once as a
// breathing spiral that winds into the centre, and the icons fly from the
// centre to their scattered cells.
#pragma once

struct DisplayContext;

// Called once per icon by CycleStep.
void FillRingSpiral(DisplayContext& d);
