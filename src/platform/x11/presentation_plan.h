// Which parts of a picture box's image go to the screen at a refresh: those
// written since the last one, cut to the image.
#pragma once

#include <vector>

#include "platform/raster/written_area.h"

std::vector<PixelRect> RectsToPresent(const WrittenArea& written, int width, int height);
