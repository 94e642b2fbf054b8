// The end of clear sequences 2 and 3: every icon flies off the screen at once,
// each in its own random direction, at one common speed.
#pragma once

struct DisplayContext;

// mode 2: the four straight directions; mode 3: the four diagonals.
void ClearFlyOut(DisplayContext& d, int mode);
