// Squares of a surface held apart: square k's w x h pixels, taken from its
// corner (sx, sy), rows one after another. A frame drawing them all then
// reads memory in order, where from the surface itself every square row is a
// short read far from the last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/surface.h"

struct SquareCopy;

class HeldSquares {
 public:
  // Holds the w x h square at the source corner of every one of `squares`
  // (the parts outside src hold 0 and are never drawn); nothing when w or h
  // is not positive.
  void Take(const Surface& src, std::span<const SquareCopy> squares, int w, int h);
  void Release();

  bool Empty() const { return corners_.empty(); }
  // Whether these are the squares a frame of w x h copies from `squares` reads.
  bool Serve(std::span<const SquareCopy> squares, int w, int h) const;
  // The size of the surface they were taken from: a frame clips to it.
  int SourceWidth() const { return sourceW_; }
  int SourceHeight() const { return sourceH_; }
  const Pixel* Pixels() const { return pixels_.data(); }
  std::size_t PixelCount() const { return pixels_.size(); }
  // Rows of a square lie this many pixels apart.
  std::size_t Stride() const { return static_cast<std::size_t>(w_); }
  // Where in Pixels() square k holds the source's pixel (x, y), which lies within it.
  std::size_t OffsetOf(std::size_t k, std::int64_t x, std::int64_t y) const {
    return k * w_ * h_ + static_cast<std::size_t>((y - corners_[k].y) * w_ + (x - corners_[k].x));
  }

 private:
  struct Corner {
    int x, y;
  };
  std::vector<Corner> corners_;
  std::vector<Pixel> pixels_;
  int w_ = 0, h_ = 0, sourceW_ = 0, sourceH_ = 0;
};
