// Row loops the raster shares.
#pragma once

#include <cstddef>
#include <cstring>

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

// Rows up to this many pixels (an icon's, a zoomed icon's) are copied by CopyShortRow.
constexpr std::size_t kShortRow = 256;

// dst = src over n pixels that do not overlap, for a short row: blocks of a
// fixed size become vector moves in place, where a call into the C library
// costs more than the copy (msvcrt's, under Wine, aligns with string moves).
inline void CopyShortRow(Pixel* __restrict dst, const Pixel* __restrict src, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) std::memcpy(dst + i, src + i, 8 * sizeof(Pixel));
  for (; i < n; ++i) dst[i] = src[i];
}

// dst = src over n pixels that do not overlap.
inline void CopyRow(Pixel* __restrict dst, const Pixel* __restrict src, std::size_t n) {
  if (n <= kShortRow) {
    CopyShortRow(dst, src, n);
  } else {
    std::memcpy(dst, src, n * sizeof(Pixel));
  }
}

}  // namespace raster
