// A surface's pixels as a check reads them, without the surface: its name for
// messages, its size and its rows.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/raster/pixel.h"

struct ImageView {
  std::string_view name;
  const Pixel* pixels = nullptr;
  int width = 0, height = 0;

  const Pixel* Row(int y) const { return pixels + static_cast<std::size_t>(y) * width; }
  Pixel At(int x, int y) const { return Row(y)[x]; }
};
