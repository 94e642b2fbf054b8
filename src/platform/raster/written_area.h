// Where an image was written since some moment: a few rectangles, or the
// whole image once keeping them apart would not pay.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// A half-open rectangle of pixels: left <= x < right, top <= y < bottom.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
  bool operator==(const PixelRect&) const = default;
  std::int64_t Area() const {
    return Empty() ? 0 : static_cast<std::int64_t>(right - left) * (bottom - top);
  }
};

// The smallest rectangle holding both; an empty one adds nothing.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// The parts of the rectangles that lie outside `hole`: each rectangle cut
// into at most four (above, below, left and right of it).
std::vector<PixelRect> Outside(const std::vector<PixelRect>& rects, const PixelRect& hole);

class WrittenArea {
 public:
  static constexpr int kMaxRects = 192;

  // Adds r, already cut to a width x height image. Beyond kMaxRects the new
  // rectangle joins the one it grows least; once the rectangles cover more
  // than three quarters of the image, the area becomes the whole image.
  void Add(const PixelRect& r, int width, int height);
  void SetAll() {
    all_ = true;
    count_ = 0;
    area_ = 0;
  }
  void Clear() {
    all_ = false;
    count_ = 0;
    area_ = 0;
  }
  bool All() const { return all_; }
  bool Empty() const { return !all_ && count_ == 0; }
  const PixelRect* begin() const { return rects_.data(); }
  const PixelRect* end() const { return rects_.data() + count_; }

 private:
  std::array<PixelRect, kMaxRects> rects_{};
  int count_ = 0;
  std::int64_t area_ = 0;  // the sum of the rectangles' areas
  bool all_ = false;
};
