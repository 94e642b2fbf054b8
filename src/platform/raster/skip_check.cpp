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
std::optional<Place> FirstWhere(const Surface& s, RowWrong rowWrong, Wrong wrong) {
  for (int y = 0; y < s.Height(); ++y) {
    if (!rowWrong(y)) continue;
    for (int x = 0; x < s.Width(); ++x) {
      if (wrong(x, y)) return Place{x, y};
    }
  }
  return std::nullopt;
}

const Pixel* RowOf(const Surface& s, int y) {
  return s.Pixels() + static_cast<std::size_t>(y) * s.Width();
}

// The first pixel of s that does not hold `pixel`.
std::optional<Place> FirstNotHolding(const Surface& s, Pixel pixel) {
  const auto rowDiffers = [&](int y) {
    const Pixel* row = RowOf(s, y);
    return std::find_if(row, row + s.Width(), [&](Pixel p) { return p != pixel; }) !=
           row + s.Width();
  };
  const auto differs = [&](int x, int y) { return s.At(x, y) != pixel; };
  return FirstWhere(s, rowDiffers, differs);
}

}  // namespace

void CheckSkippedCopy(const Surface& dst, const Surface& src) {
  const auto rowDiffers = [&](int y) {
    return std::memcmp(RowOf(dst, y), RowOf(src, y), sizeof(Pixel) * dst.Width()) != 0;
  };
  const auto differs = [&](int x, int y) { return dst.At(x, y) != src.At(x, y); };
  const std::optional<Place> at = FirstWhere(dst, rowDiffers, differs);
  if (!at) return;
  std::fprintf(stderr,
               "skipped copy: the whole copy of \"%s\" onto \"%s\" copied only their marked "
               "areas, yet (%d, %d) differs (%06X, %06X): a write into one of them was not "
               "marked\n",
               src.Name().c_str(), dst.Name().c_str(), at->x, at->y, src.At(at->x, at->y),
               dst.At(at->x, at->y));
  std::abort();
}

void CheckSkippedFill(const Surface& s, Pixel pixel) {
  const std::optional<Place> at = FirstNotHolding(s, pixel);
  if (!at) return;
  std::fprintf(stderr,
               "skipped fill: \"%s\" was known to hold %06X everywhere, yet (%d, %d) holds "
               "%06X: a write into it was not marked\n",
               s.Name().c_str(), pixel, at->x, at->y, s.At(at->x, at->y));
  std::abort();
}

void CheckCopiedAsFill(const Surface& src, Pixel pixel) {
  const std::optional<Place> at = FirstNotHolding(src, pixel);
  if (!at) return;
  std::fprintf(stderr,
               "copy as a fill: \"%s\" was known to hold %06X everywhere, yet (%d, %d) holds "
               "%06X: a write into it was not marked\n",
               src.Name().c_str(), pixel, at->x, at->y, src.At(at->x, at->y));
  std::abort();
}

void CheckSkippedBandFill(const Surface& s, Pixel pixel, int top, int bottom, std::int64_t left,
                          std::int64_t right) {
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if ((x >= left && x < right) || s.At(x, y) == pixel) continue;
      std::fprintf(stderr,
                   "skipped band: \"%s\" was left holding %06X outside the squares of its last "
                   "frame, yet (%d, %d) holds %06X: a write into it was not marked\n",
                   s.Name().c_str(), pixel, x, y, s.At(x, y));
      std::abort();
    }
  }
}

}  // namespace raster
