// The cell grid that fits the screen: counts, cell corners and the size of
// the display surface.
#pragma once

struct DisplayContext;

// Lays out the grid for a screen of the given size and sizes the per-cell
// arrays and the buffers (the icon buffer to 32 pixels times the scale). A cell size of 0 or less,
// or one larger than the screen, gives an empty grid.
void LayOutGrid(DisplayContext& d, int screenWidth, int screenHeight);
