#include "platform/raster/skip_check.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace raster {

namespace {

struct Place {
  int x = 0, y = 0;
};

// The first pixel, row by row, where wrong(x, y) holds.
template <typename Wrong>
std::optional<Place> FirstWhere(const Surface& s, Wrong wrong) {
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (wrong(x, y)) return Place{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace

void CheckSkippedCopy(const Surface& dst, const Surface& src) {
  const auto differs = [&](int x, int y) { return dst.At(x, y) != src.At(x, y); };
  const std::optional<Place> at = FirstWhere(dst, differs);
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
  const auto differs = [&](int x, int y) { return s.At(x, y) != pixel; };
  const std::optional<Place> at = FirstWhere(s, differs);
  if (!at) return;
  std::fprintf(stderr,
               "skipped fill: \"%s\" was known to hold %06X everywhere, yet (%d, %d) holds "
               "%06X: a write into it was not marked\n",
               s.Name().c_str(), pixel, at->x, at->y, s.At(at->x, at->y));
  std::abort();
}

}  // namespace raster
