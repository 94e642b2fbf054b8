#include "platform/compositors/held_squares.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "platform/raster/blit_axis.h"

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

// What square k holds: its part (offset not yet set) and the pixels of src
// within it, where the square's corner (cx, cy) lies in src. Two squares
// whose parts, source rectangles about their corners and pixels are the same
// hold the same pixels.
struct Holding {
  std::size_t k;
  HeldSquares::Part part;
  InSource in;
  std::int64_t cx, cy;

  std::string_view Row(const Surface& src, std::int64_t y) const {
    const Pixel* row = src.Pixels() + y * src.Width() + in.xs.begin;
    return {reinterpret_cast<const char*>(row),
            static_cast<std::size_t>(in.xs.end - in.xs.begin) * sizeof(Pixel)};
  }

  std::size_t Hash(const Surface& src) const {
    std::size_t hash = 0;
    for (std::int64_t y = in.ys.begin; y < in.ys.end; ++y) {
      hash ^= std::hash<std::string_view>{}(Row(src, y)) + 0x9e3779b9 + (hash << 6) + (hash >> 2);
    }
    return hash;
  }

  bool SameAs(const Surface& src, const Holding& o) const {
    const bool samePart =
        part.x == o.part.x && part.y == o.part.y && part.w == o.part.w && part.h == o.part.h;
    const bool sameIn =
        in.xs.begin - cx == o.in.xs.begin - o.cx && in.xs.end - cx == o.in.xs.end - o.cx &&
        in.ys.begin - cy == o.in.ys.begin - o.cy && in.ys.end - cy == o.in.ys.end - o.cy;
    if (!samePart || !sameIn) return false;
    for (std::int64_t y = in.ys.begin; y < in.ys.end; ++y) {
      if (Row(src, y) != o.Row(src, o.in.ys.begin + (y - in.ys.begin))) return false;
    }
    return true;
  }
};

// The part of square k at s that a frame with `rop` reads, and its pixels in src.
Holding HoldingOf(const Surface& src, std::size_t k, const SquareCopy& s, int w, int h, Rop rop) {
  Holding held{k, {}, {}, s.sx, s.sy};
  if (rop == Rop::SRCCOPY) {
    held.part = {0, 0, w, h, 0};
  } else if (const InSource box = NonZeroBox(src, InSourceOf(src, s.sx, s.sy, w, h));
             !box.Empty()) {
    held.part = {static_cast<int>(box.xs.begin - s.sx), static_cast<int>(box.ys.begin - s.sy),
                 static_cast<int>(box.xs.end - box.xs.begin),
                 static_cast<int>(box.ys.end - box.ys.begin), 0};
  }
  held.in = InSourceOf(src, std::int64_t{s.sx} + held.part.x, std::int64_t{s.sy} + held.part.y,
                       held.part.w, held.part.h);
  // Nothing of it lies in src: it holds 0s only, as every other such square.
  if (held.in.Empty()) held = {k, held.part, {}, 0, 0};
  return held;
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
  sourceStamp_ = src.WriteStamp();
  corners_.reserve(squares.size());
  parts_.reserve(squares.size());
  // Icons repeat across a grid: squares holding the same pixels share them,
  // so a frame reads fewer of them and finds more in the cache.
  std::vector<Holding> kept;
  std::unordered_multimap<std::size_t, std::size_t> keptByHash;
  std::size_t pixels = 0;
  for (std::size_t k = 0; k < squares.size(); ++k) {
    const SquareCopy& s = squares[k];
    corners_.push_back({s.sx, s.sy});
    Holding held = HoldingOf(src, k, s, w, h, rop);
    const std::size_t hash = held.Hash(src);
    const auto [first, last] = keptByHash.equal_range(hash);
    const auto same =
        std::find_if(first, last, [&](const auto& e) { return held.SameAs(src, kept[e.second]); });
    if (same != last) {
      held.part.offset = kept[same->second].part.offset;
    } else {
      held.part.offset = pixels;
      pixels += static_cast<std::size_t>(held.part.w) * held.part.h;
      keptByHash.emplace(hash, kept.size());
      kept.push_back(held);
    }
    parts_.push_back(held.part);
  }
  pixels_.Allocate(pixels);
  for (const Holding& held : kept) {
    for (std::int64_t y = held.in.ys.begin; y < held.in.ys.end; ++y) {
      const std::string_view row = held.Row(src, y);
      std::memcpy(pixels_.Data() + OffsetOf(held.k, held.in.xs.begin, y), row.data(), row.size());
    }
  }
}

void HeldSquares::Release() {
  corners_ = std::vector<Corner>();
  parts_ = std::vector<Part>();
  pixels_.Release();
  w_ = h_ = sourceW_ = sourceH_ = 0;
  sourceStamp_ = 0;
}

bool HeldSquares::Serve(const Surface& src, std::span<const SquareCopy> squares, int w, int h,
                        Rop rop) const {
  return !Empty() && src.WriteStamp() == sourceStamp_ && w == w_ && h == h_ && rop == rop_ &&
         std::equal(
             squares.begin(), squares.end(), corners_.begin(), corners_.end(),
             [](const SquareCopy& s, const Corner& c) { return s.sx == c.x && s.sy == c.y; });
}
