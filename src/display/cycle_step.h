// One icon's turn in the cycle: the current fill effect takes it, and a full
// grid is snapshotted, cleared and repainted for the next cycle.
#pragma once

struct DisplayContext;

void CycleStep(DisplayContext& d);
