// The stone-texture backdrop of the scan window and the settings dialog.
#pragma once

#include "platform/host.h"
#include "platform/raster/surface.h"

inline constexpr int StoneTileSize = 100;

// Makes the tile Pic_Mbl: a 100 x 100 light grey stone texture that repeats
// without a seam, enlarged to 100 x s pixels on a screen of scale s. The same
// picture on every platform.
void MakeStoneTile(Surface& tile, double s = 1);

// Covers the box's image with copies of the tile from (0, 0), row by row, the
// last row and column lying partly or wholly beyond the box's outer size. An
// empty tile covers nothing.
void TileBackdrop(Picture& box, const Surface& tile);
