#include "platform/raster/held_squares.h"

#include <algorithm>

#include "platform/raster/blit_axis.h"
#include "platform/raster/frame_shapes.h"

void HeldSquares::Take(const Surface& src, std::span<const SquareCopy> squares, int w, int h) {
  Release();
  if (w <= 0 || h <= 0) return;
  w_ = w;
  h_ = h;
  sourceW_ = src.Width();
  sourceH_ = src.Height();
  pixels_.assign(squares.size() * w * h, 0);
  corners_.reserve(squares.size());
  for (const SquareCopy& s : squares) {
    Pixel* square = pixels_.data() + corners_.size() * w * h;
    corners_.push_back({s.sx, s.sy});
    const raster::Span xs = raster::Intersect({s.sx, std::int64_t{s.sx} + w}, {0, sourceW_});
    const raster::Span ys = raster::Intersect({s.sy, std::int64_t{s.sy} + h}, {0, sourceH_});
    if (xs.Empty() || ys.Empty()) continue;
    for (std::int64_t y = ys.begin; y < ys.end; ++y) {
      const Pixel* row = src.Pixels() + y * sourceW_;
      std::copy(row + xs.begin, row + xs.end, square + (y - s.sy) * w + (xs.begin - s.sx));
    }
  }
}

void HeldSquares::Release() {
  corners_ = std::vector<Corner>();
  pixels_ = std::vector<Pixel>();
  w_ = h_ = sourceW_ = sourceH_ = 0;
}

bool HeldSquares::Serve(std::span<const SquareCopy> squares, int w, int h) const {
  return !Empty() && w == w_ && h == h_ &&
         std::equal(
             squares.begin(), squares.end(), corners_.begin(), corners_.end(),
             [](const SquareCopy& s, const Corner& c) { return s.sx == c.x && s.sy == c.y; });
}
