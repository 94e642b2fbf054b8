// Which procedures a fill index and a clear index run.
#pragma once

struct DisplayContext;

// Fill index 1..8: calls that fill effect once, for the current icon.
void RunFill(DisplayContext& d, int index);
// Clear index 1..8: runs that clear sequence's calls in order.
void RunClear(DisplayContext& d, int index);
