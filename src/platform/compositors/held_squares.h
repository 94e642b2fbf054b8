// Squares of a surface held apart: of every square, the part a frame drawing
// it reads, rows one after another, and squares holding the same pixels
// sharing them. A frame drawing them all then reads memory in order, and
// little of it, where from the surface itself every square row is a short
// read far from the last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/raster/pixel_block.h"
#include "platform/raster/surface.h"

// One icon square of a batch: from src (sx, sy) to dst (dx, dy).
struct SquareCopy {
  int sx = 0, sy = 0, dx = 0, dy = 0;
};

class HeldSquares {
 public:
  // The part of a square held: w x h pixels from (x, y) within it, at
  // `offset` in Pixels(). Empty when nothing of the square is drawn.
  struct Part {
    int x = 0, y = 0, w = 0, h = 0;
    std::size_t offset = 0;
  };

  // Holds what a frame of w x h copies from `squares` with `rop` reads from
  // src: for SRCCOPY every square whole (the parts outside src hold 0 and are
  // never drawn); for SRCPAINT only the rectangle around its pixels that are
  // not 0, as an OR of 0 changes nothing. Squares whose parts hold the same
  // pixels share them. Nothing when w or h is not positive. They hold while
  // src keeps the write stamp it has now.
  void Take(const Surface& src, std::span<const SquareCopy> squares, int w, int h, Rop rop);
  void Release();

  bool Empty() const { return parts_.empty(); }
  // Whether these are the squares a frame of w x h copies from `squares` in
  // src with `rop` reads: taken from src, which nothing wrote since.
  bool Serve(const Surface& src, std::span<const SquareCopy> squares, int w, int h, Rop rop) const;
  // The rop they were taken for.
  Rop HeldRop() const { return rop_; }
  // The size of the surface they were taken from: a frame clips to it.
  int SourceWidth() const { return sourceW_; }
  int SourceHeight() const { return sourceH_; }
  const Pixel* Pixels() const { return pixels_.Data(); }
  std::size_t PixelCount() const { return pixels_.Size(); }
  const Part& PartOf(std::size_t k) const { return parts_[k]; }
  // Where in Pixels() square k holds the source's pixel (x, y), which lies in its part.
  std::size_t OffsetOf(std::size_t k, std::int64_t x, std::int64_t y) const {
    const Part& p = parts_[k];
    const Corner& c = corners_[k];
    return p.offset + static_cast<std::size_t>((y - c.y - p.y) * p.w + (x - c.x - p.x));
  }

 private:
  struct Corner {
    int x, y;
  };
  std::vector<Corner> corners_;
  std::vector<Part> parts_;
  PixelBlock pixels_;
  int w_ = 0, h_ = 0, sourceW_ = 0, sourceH_ = 0;
  Rop rop_ = Rop::SRCCOPY;
  std::uint64_t sourceStamp_ = 0;  // no surface's
};
