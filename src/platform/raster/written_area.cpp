/*
 * Keeps a bounded list of written rectangles with a running sum of their areas, and cuts a hole
 * out of a list of rectangles. Add skips what one stored rectangle already holds, appends while
 * there is room and merges after that; the sum then decides on the whole image.
 */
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
  // Overlapping rectangles count twice in the sum. In a 100 x 100 image a sum of 7500 is kept,
  // 7501 is not.
  if (4 * area_ > 3 * static_cast<std::int64_t>(width) * height) SetAll();
}

std::vector<PixelRect> Outside(const std::vector<PixelRect>& rects, const PixelRect& hole) {
  std::vector<PixelRect> out;
  for (const PixelRect& r : rects) {
    const PixelRect cut = {std::max(r.left, hole.left), std::max(r.top, hole.top),
                           std::min(r.right, hole.right), std::min(r.bottom, hole.bottom)};
    if (cut.Empty()) {
      if (!r.Empty()) out.push_back(r);
      continue;
    }
    // The upper and lower strips take the full width, the side pieces only the cut's height, so no
    // parts overlap.
    for (const PixelRect& part : {PixelRect{r.left, r.top, r.right, cut.top},
                                  PixelRect{r.left, cut.bottom, r.right, r.bottom},
                                  PixelRect{r.left, cut.top, cut.left, cut.bottom},
                                  PixelRect{cut.right, cut.top, r.right, cut.bottom}}) {
      if (!part.Empty()) out.push_back(part);
    }
  }
  return out;
}
