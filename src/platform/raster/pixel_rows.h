// Row kernels: the loops over one row of pixels that the blits, the surface
// and the frame compositors share.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/raster/blit_axis.h"
#include "platform/raster/pixel.h"

namespace raster {

// dst = value over n pixels. Blocks of eight, as in OrRow, become vector stores.
inline void FillRow(Pixel* dst, std::size_t n, Pixel value) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    for (std::size_t k = 0; k < 8; ++k) dst[i + k] = value;
  }
  for (; i < n; ++i) dst[i] = value;
}

// dst = value over n pixels by the processor's string store where it has
// one (x86): a long one writes whole cache lines without reading them in
// first, as a plain loop of stores does, and they stay in the cache.
inline void StringFill(Pixel* dst, std::size_t n, Pixel value) {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("rep stosl" : "+D"(dst), "+c"(n) : "a"(value) : "memory");
#else
  FillRow(dst, n, value);
#endif
}

// dst |= src over n pixels that do not overlap. Blocks of eight let the
// compiler turn the loop into vector ORs at -O2.
inline void OrRow(Pixel* __restrict dst, const Pixel* __restrict src, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    for (std::size_t k = 0; k < 8; ++k) dst[i + k] |= src[i + k];
  }
  for (; i < n; ++i) dst[i] |= src[i];
}

// dst |= src where both lie in one row of one image: walks away from the
// overlap, so every source pixel is read before it is written.
inline void OrRowOverlapping(Pixel* dst, const Pixel* src, std::size_t n) {
  if (dst > src) {
    for (std::size_t i = n; i-- > 0;) dst[i] |= src[i];
  } else {
    for (std::size_t i = 0; i < n; ++i) dst[i] |= src[i];
  }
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

// dst[c] = in[runs[c].first - left] for every run c: a source row stretched
// along the columns, one source pixel per run, where `in` holds the row from
// pixel `left` on.
inline void StretchRow(Pixel* dst, const Pixel* in, std::int64_t left,
                       std::span<const SourceRun> runs) {
  for (std::size_t c = 0; c < runs.size(); ++c) dst[c] = in[runs[c].first - left];
}

// dst[x] = src[x] for x = from, from + 2, ... below to: the pixels of one
// parity, those of the other left as they are.
inline void CopyEveryOtherPixel(Pixel* dst, const Pixel* src, int from, int to) {
  for (int x = from; x < to; x += 2) dst[x] = src[x];
}

// dst[x] = even[x] for the even x from .. to - 1, odd[x] for the odd ones. A
// pair of pixels is one 64-bit word, the even pixel in its low half
// (little-endian), so whole pairs are merged with two masks.
inline void InterleaveRows(Pixel* dst, const Pixel* even, const Pixel* odd, int from, int to) {
  if (from < to && (from & 1)) {
    dst[from] = odd[from];
    ++from;
  }
  static_assert(std::endian::native == std::endian::little);
  constexpr std::uint64_t kLow = 0xFFFFFFFFull;
  int x = from;
  for (; x + 2 <= to; x += 2) {
    std::uint64_t e, o;
    std::memcpy(&e, even + x, sizeof e);
    std::memcpy(&o, odd + x, sizeof o);
    const std::uint64_t pair = (e & kLow) | (o & ~kLow);
    std::memcpy(dst + x, &pair, sizeof pair);
  }
  if (x < to) dst[x] = even[x];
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
