/*
 * Copies squares out of a surface into one packed buffer. Take goes over the squares twice: first
 * it fixes each one's part and offset, then it allocates once and copies the rows. For any rop but
 * SRCCOPY a part shrinks to the box of non-zero pixels, as ORing 0 changes nothing. Serve compares
 * size, rop and source corners, not pixels.
 */
#include "platform/raster/held_squares.h"

#include <algorithm>

#include "platform/raster/blit_axis.h"
#include "platform/raster/frame_shapes.h"

namespace {

using raster::Span;

// The pixels of the w x h rectangle at (x, y) that lie in src.
struct InSource {
  Span xs, ys;
  bool Empty() const { return xs.Empty() || ys.Empty(); }
};

InSource InSourceOf(const Surface& src, std::int64_t x, std::int64_t y, int w, int h) {
  return {raster::Intersect({x, x + w}, {0, src.Width()}),
          raster::Intersect({y, y + h}, {0, src.Height()})};
}

// The smallest rectangle of `in` holding all its pixels that are not 0;
// empty when there are none.
InSource NonZeroBox(const Surface& src, InSource in) {
  // Starts inside out, so the first non-zero pixel sets both ends: pixels at columns 5 and 9 give
  // 5 .. 10, end excluded.
  InSource box{{in.xs.end, in.xs.begin}, {in.ys.end, in.ys.begin}};
  for (std::int64_t y = in.ys.begin; y < in.ys.end; ++y) {
    const Pixel* row = src.Pixels() + y * src.Width();
    for (std::int64_t x = in.xs.begin; x < in.xs.end; ++x) {
      if (row[x] == 0) continue;
      box.xs = {std::min(box.xs.begin, x), std::max(box.xs.end, x + 1)};
      box.ys = {std::min(box.ys.begin, y), std::max(box.ys.end, y + 1)};
    }
  }
  return box.Empty() ? InSource{} : box;
}

}  // namespace

void HeldSquares::Take(const Surface& src, std::span<const SquareCopy> squares, int w, int h,
                       Rop rop) {
  Release();
  if (w <= 0 || h <= 0) return;
  w_ = w;
  h_ = h;
  sourceW_ = src.Width();
  sourceH_ = src.Height();
  rop_ = rop;
  corners_.reserve(squares.size());
  parts_.reserve(squares.size());
  std::size_t pixels = 0;
  for (const SquareCopy& s : squares) {
    corners_.push_back({s.sx, s.sy});
    Part part;
    if (rop == Rop::SRCCOPY) {
      // A copy writes zeros too, so the whole square is kept, even where it sticks out of src.
      part = {0, 0, w, h, pixels};
    } else if (const InSource box = NonZeroBox(src, InSourceOf(src, s.sx, s.sy, w, h));
               !box.Empty()) {
      part = {static_cast<int>(box.xs.begin - s.sx), static_cast<int>(box.ys.begin - s.sy),
              static_cast<int>(box.xs.end - box.xs.begin),
              static_cast<int>(box.ys.end - box.ys.begin), pixels};
    }
    // Pushed even when empty, so index k stays the same square in corners_ and parts_.
    parts_.push_back(part);
    pixels += static_cast<std::size_t>(part.w) * part.h;
  }
  pixels_.Allocate(pixels);
  for (std::size_t k = 0; k < squares.size(); ++k) {
    const SquareCopy& s = squares[k];
    const Part& p = parts_[k];
    // Clipped again, because a copy's part may reach past src, where nothing can be read.
    const InSource in =
        InSourceOf(src, std::int64_t{s.sx} + p.x, std::int64_t{s.sy} + p.y, p.w, p.h);
    if (in.Empty()) continue;
    for (std::int64_t y = in.ys.begin; y < in.ys.end; ++y) {
      const Pixel* row = src.Pixels() + y * sourceW_;
      std::copy(row + in.xs.begin, row + in.xs.end, pixels_.Data() + OffsetOf(k, in.xs.begin, y));
    }
  }
}

void HeldSquares::Release() {
  // Fresh vectors give the memory back; clear() would keep the capacity.
  corners_ = std::vector<Corner>();
  parts_ = std::vector<Part>();
  pixels_.Release();
  w_ = h_ = sourceW_ = sourceH_ = 0;
}

bool HeldSquares::Serve(std::span<const SquareCopy> squares, int w, int h, Rop rop) const {
  // Number and order must match too, as square k is found by its index.
  return !Empty() && w == w_ && h == h_ && rop == rop_ &&
         std::equal(
             squares.begin(), squares.end(), corners_.begin(), corners_.end(),
             [](const SquareCopy& s, const Corner& c) { return s.sx == c.x && s.sy == c.y; });
}
