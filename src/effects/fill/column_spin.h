// Fill effect 5: each group of RowCount icons slides in along its rows to a
// column at the screen's centre, spins once about a pivot that circles the
// centre (as one bar either way, or opening like scissors) and flies out to
// its scattered cells.
#pragma once

struct DisplayContext;

// Called once per icon by CycleStep.
void FillColumnSpin(DisplayContext& d);
