// The render tool's frames as PNG files: 8-bit RGB, written with libpng.
#pragma once

#include <string>

#include "platform/raster/surface.h"

// Writes the surface as a PNG file; false when it is empty or the file cannot be written.
bool WritePng(const std::string& path, const Surface& image);
