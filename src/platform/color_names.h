// Colour names ("navy", "LightSteelBlue") as the platform's colour database
// knows them.
#pragma once

#include <functional>
#include <string>

#include "platform/raster/surface.h"

enum class ColorNameStatus {
  Found,
  Unknown,     // the database has no such name
  NoDatabase,  // the database cannot be reached (no display)
};

struct ColorNameResult {
  ColorNameStatus status;
  ColorRef color = 0;  // 0x00BBGGRR, when found
};

using ColorNameLookup = std::function<ColorNameResult(const std::string& name)>;
