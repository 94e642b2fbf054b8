/*
 * Compares real pixels with what a surface's marks claim about them, and at the first mismatch in
 * row order prints the place and both values to stderr and aborts. The whole-image checks share
 * one search, FirstWhere, which they give a cheap test per row and an exact test per pixel; the
 * band check walks its rows itself. A check that passes returns silently, and none of them writes
 * a pixel or keeps state between calls.
 */
#include "platform/raster/skip_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace raster {

namespace {

struct Place {
  int x = 0, y = 0;
};

// The first pixel, row by row, where the row test finds a row wrong and the
// pixel test then the pixel. Rows are compared whole: the check runs after
// every skipped frame of the sanitizer build, at up to 4K.
template <typename RowWrong, typename Wrong>
std::optional<Place> FirstWhere(const ImageView& s, RowWrong rowWrong, Wrong wrong) {
  for (int y = 0; y < s.height; ++y) {
    // Only a row that failed the quick test is searched pixel by pixel, so a correct image costs
    // one pass of row tests.
    if (!rowWrong(y)) continue;
    for (int x = 0; x < s.width; ++x) {
      if (wrong(x, y)) return Place{x, y};
    }
  }
  return std::nullopt;
}

// The first pixel of s that does not hold `pixel`.
std::optional<Place> FirstNotHolding(const ImageView& s, Pixel pixel) {
  const auto rowDiffers = [&](int y) {
    const Pixel* row = s.Row(y);
    // Reaching the end of the row means no pixel differed. All 32 bits count, so 0x01000000
    // differs from 0.
    return std::find_if(row, row + s.width, [&](Pixel p) { return p != pixel; }) != row + s.width;
  };
  const auto differs = [&](int x, int y) { return s.At(x, y) != pixel; };
  return FirstWhere(s, rowDiffers, differs);
}

}  // namespace

// Both images are walked by dst's size, so src must be of the same size; CopyWrittenSinceTwin runs
// only after KnownEqualTo has compared the sizes.
void CheckSkippedCopy(const ImageView& dst, const ImageView& src) {
  const auto rowDiffers = [&](int y) {
    return std::memcmp(dst.Row(y), src.Row(y), sizeof(Pixel) * dst.width) != 0;
  };
  const auto differs = [&](int x, int y) { return dst.At(x, y) != src.At(x, y); };
  const std::optional<Place> at = FirstWhere(dst, rowDiffers, differs);
  if (!at) return;
  // The names are string views without a sure terminator, hence the explicit lengths. The values
  // follow in the order src, dst.
  std::fprintf(stderr,
               "skipped copy: the whole copy of \"%.*s\" onto \"%.*s\" copied only their marked "
               "areas, yet (%d, %d) differs (%06X, %06X): a write into one of them was not "
               "marked\n",
               static_cast<int>(src.name.size()), src.name.data(),
               static_cast<int>(dst.name.size()), dst.name.data(), at->x, at->y,
               src.At(at->x, at->y), dst.At(at->x, at->y));
  std::abort();
}

void CheckSkippedFill(const ImageView& s, Pixel pixel) {
  const std::optional<Place> at = FirstNotHolding(s, pixel);
  if (!at) return;
  std::fprintf(stderr,
               "skipped fill: \"%.*s\" was known to hold %06X everywhere, yet (%d, %d) holds "
               "%06X: a write into it was not marked\n",
               static_cast<int>(s.name.size()), s.name.data(), pixel, at->x, at->y,
               s.At(at->x, at->y));
  std::abort();
}

void CheckCopiedAsFill(const ImageView& src, Pixel pixel) {
  const std::optional<Place> at = FirstNotHolding(src, pixel);
  if (!at) return;
  std::fprintf(stderr,
               "copy as a fill: \"%.*s\" was known to hold %06X everywhere, yet (%d, %d) holds "
               "%06X: a write into it was not marked\n",
               static_cast<int>(src.name.size()), src.name.data(), pixel, at->x, at->y,
               src.At(at->x, at->y));
  std::abort();
}

void CheckSkippedBandFill(const ImageView& s, Pixel pixel, int top, int bottom, std::int64_t left,
                          std::int64_t right) {
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < s.width; ++x) {
      // Columns left to right - 1 are about to be composed, so they may hold anything. With width
      // 10, left 3 and right 7, columns 0 to 2 and 7 to 9 are tested; with left >= right every
      // column is.
      if ((x >= left && x < right) || s.At(x, y) == pixel) continue;
      std::fprintf(stderr,
                   "skipped band: \"%.*s\" was left holding %06X outside the squares of its last "
                   "frame, yet (%d, %d) holds %06X: a write into it was not marked\n",
                   static_cast<int>(s.name.size()), s.name.data(), pixel, x, y, s.At(x, y));
      std::abort();
    }
  }
}

}  // namespace raster
