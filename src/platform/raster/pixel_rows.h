// Row loops the raster shares.
#pragma once

#include <cstddef>

#include "platform/surface.h"

namespace raster {

// dst |= src over n pixels that do not overlap. Blocks of eight let the
// compiler turn the loop into vector ORs at -O2.
inline void OrRow(Pixel* __restrict dst, const Pixel* __restrict src, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    for (std::size_t k = 0; k < 8; ++k) dst[i + k] |= src[i + k];
  }
  for (; i < n; ++i) dst[i] |= src[i];
}

}  // namespace raster
