#include "platform/raster/written_area.h"

#include <algorithm>
#include <limits>

namespace {

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

}  // namespace

void WrittenArea::Add(const PixelRect& r, int width, int height) {
  if (all_ || r.Empty()) return;
  for (int i = 0; i < count_; ++i) {
    if (Contains(rects_[i], r)) return;
  }
  if (count_ < kMaxRects) {
    rects_[count_++] = r;
    area_ += r.Area();
  } else {
    int best = 0;
    std::int64_t bestGrowth = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < count_; ++i) {
      const std::int64_t growth = Union(rects_[i], r).Area() - rects_[i].Area();
      if (growth < bestGrowth) {
        best = i;
        bestGrowth = growth;
      }
    }
    area_ += bestGrowth;
    rects_[best] = Union(rects_[best], r);
  }
  if (4 * area_ > 3 * static_cast<std::int64_t>(width) * height) SetAll();
}
