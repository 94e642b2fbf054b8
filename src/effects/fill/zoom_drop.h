// Fill effect 8: each group of RowCount icons appears about six times its size,
// centred on its scattered cells, and shrinks frame by frame into them.
#pragma once

struct DisplayContext;

// Called once per icon by CycleStep.
void FillZoomDrop(DisplayContext& d);
