// Row loops the raster shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/raster/surface.h"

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

// dst = src, or dst |= src for SRCPAINT, over n pixels that do not overlap.
template <Rop kRop>
void PutRow(Pixel* __restrict dst, const Pixel* __restrict src, std::size_t n) {
  if constexpr (kRop == Rop::SRCCOPY) {
    CopyRow(dst, src, n);
  } else {
    OrRow(dst, src, n);
  }
}

// dst = src over n pixels that do not overlap, stored past the cache; with
// kRefill, src = value over the same pixels as they go, while their lines are
// in the cache.
template <bool kRefill, typename Src>
void StreamFrom(Pixel* __restrict dst, Src* __restrict src, std::size_t n, Pixel value) {
  const auto put = [&](std::size_t i) {
    dst[i] = src[i];
    if constexpr (kRefill) src[i] = value;
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i < n && reinterpret_cast<std::uintptr_t>(dst + i) % 16 != 0; ++i) put(i);
  const __m128i block = _mm_set1_epi32(static_cast<int>(value));
  for (; i + 4 <= n; i += 4) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
    if constexpr (kRefill) _mm_storeu_si128(reinterpret_cast<__m128i*>(src + i), block);
  }
#endif
  for (; i < n; ++i) put(i);
}

// dst = src, stored past the cache: for a block written once and not read
// again soon. EndStreaming orders such stores before any later ones.
inline void StreamPixels(Pixel* dst, const Pixel* src, std::size_t n) {
  StreamFrom<false>(dst, src, n, 0);
}

// StreamPixels, then src = value over the same n pixels.
inline void StreamPixelsAndFill(Pixel* dst, Pixel* src, std::size_t n, Pixel value) {
  StreamFrom<true>(dst, src, n, value);
}

// dst = value over n pixels, stored past the cache (see StreamPixels).
inline void StreamFill(Pixel* dst, std::size_t n, Pixel value) {
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i < n && reinterpret_cast<std::uintptr_t>(dst + i) % 16 != 0; ++i) dst[i] = value;
  const __m128i block = _mm_set1_epi32(static_cast<int>(value));
  for (; i + 4 <= n; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), block);
#endif
  for (; i < n; ++i) dst[i] = value;
}

inline void EndStreaming() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

}  // namespace raster
