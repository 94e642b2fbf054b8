// A pixel and a colour as the raster holds them, and how a row's pixels are
// combined with what lies under them.
#pragma once

#include <cstdint>

using ColorRef = std::uint32_t;  // 0x00BBGGRR, as stored colours are written
using Pixel = std::uint32_t;     // 0x00RRGGBB, as a 32-bit DIB holds it

constexpr Pixel PixelFromColorRef(ColorRef c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr ColorRef ColorRefFromPixel(Pixel p) { return PixelFromColorRef(p); }

enum class Rop { SRCCOPY, SRCPAINT };
