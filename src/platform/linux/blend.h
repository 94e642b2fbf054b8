// Laying a colour over a pixel through a coverage or alpha value.
#pragma once

#include <cstdint>

#include "platform/raster/surface.h"

// One channel: 255 gives the source, 0 leaves the destination, rounded between.
constexpr std::uint32_t BlendChannel(std::uint32_t source, std::uint32_t dest,
                                     std::uint32_t alpha) {
  return (source * alpha + dest * (255 - alpha) + 127) / 255;
}

// source (0x00RRGGBB) over dest with straight alpha.
constexpr Pixel BlendPixel(Pixel source, Pixel dest, std::uint32_t alpha) {
  return (BlendChannel((source >> 16) & 0xFF, (dest >> 16) & 0xFF, alpha) << 16) |
         (BlendChannel((source >> 8) & 0xFF, (dest >> 8) & 0xFF, alpha) << 8) |
         BlendChannel(source & 0xFF, dest & 0xFF, alpha);
}
