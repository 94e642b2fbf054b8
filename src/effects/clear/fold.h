// Clear sequences 5 and 6: line after line, the icons of the line turn away
// like cards, cut into 12-pixel strips that narrow towards one edge while each
// strip's height shrinks by its own amount; finished lines show the background.
#pragma once

struct DisplayContext;

// mode 1 works row by row from the top, mode 2 column by column from the left.
// Even rows (by line in mode 1, by row within the column in mode 2) fold
// towards the cell's left edge, odd ones towards a point 12 x n pixels right of it.
void ClearFold(DisplayContext& d, int mode);
