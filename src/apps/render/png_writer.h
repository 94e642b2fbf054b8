// PNG files of surfaces, for the render tool and for looking at a picture a
// test drew: 8-bit RGB, written with libpng.
#pragma once

#include <string>

#include "platform/surface.h"

// Writes the surface as a PNG file; false when it is empty or the file cannot be written.
bool WritePng(const std::string& path, const Surface& image);
