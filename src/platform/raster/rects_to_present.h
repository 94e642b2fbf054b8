// Which parts of an image go to the screen when it is presented: those
// written since it was last presented, cut to the image. Every host presents
// a picture box's image by these rectangles.
#pragma once

#include <vector>

#include "platform/raster/written_area.h"

std::vector<PixelRect> RectsToPresent(const WrittenArea& written, int width, int height);
