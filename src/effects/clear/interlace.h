// Clear sequence 7: a coin toss picks rows or columns; the picture splits into
// its pixel lines and alternate lines slide apart (even rows right and odd rows
// left, or even columns down and odd columns up) until all have left the screen.
#pragma once

struct DisplayContext;

void ClearInterlace(DisplayContext& d);
