// Fill effect 3: each group of RowCount icons enters from just outside the
// screen edges and swings on half circles into its scattered cells; groups
// alternate between arcs chosen by each cell's quarter of the screen and one
// random arc pattern for the whole group.
#pragma once

struct DisplayContext;

// Called once per icon by CycleStep.
void FillArcSwing(DisplayContext& d);
