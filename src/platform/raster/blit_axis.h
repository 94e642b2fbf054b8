// One axis of a blit, computed the way Wine's GDI computes it: the pixels a
// rectangle side covers, the visible parts of both sides, and which source
// pixels serve each destination pixel a stretch draws. All arithmetic is
// 64-bit, so any int origin or extent is safe.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace raster {

// A half-open range of pixel coordinates.
struct Span {
  std::int64_t begin = 0, end = 0;
  bool Empty() const { return begin >= end; }
  bool Contains(std::int64_t p) const { return p >= begin && p < end; }
};

inline Span Intersect(Span a, Span b) {
  return {std::max(a.begin, b.begin), std::min(a.end, b.end)};
}

// The smallest span holding both; an empty one adds nothing.
inline Span Hull(Span a, Span b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.begin, b.begin), std::max(a.end, b.end)};
}

// The pixels one side of a rectangle covers: origin .. origin + extent - 1,
// or for a negative extent origin + extent + 1 .. origin (counted back from
// the origin, which stays the first pixel).
inline Span Covered(std::int64_t origin, std::int64_t extent) {
  return extent >= 0 ? Span{origin, origin + extent} : Span{origin + extent + 1, origin + 1};
}

// The pixels from a to b, both included, in either order, cut to 0 .. size
// (a filled rectangle's side).
inline Span Between(std::int64_t a, std::int64_t b, int size) {
  return Intersect({std::min(a, b), std::max(a, b) + 1}, {0, size});
}

// One axis of a blit at unchanged size: the destination pixels it draws, and
// how far the source lies from them (srcShift = srcOrigin - dstOrigin): both
// rectangles cut to their surfaces, then to each other.
inline Span UnscaledAxis(std::int64_t dstOrigin, std::int64_t srcOrigin, std::int64_t extent,
                         int dstSize, int srcSize, std::int64_t& srcShift) {
  srcShift = srcOrigin - dstOrigin;
  const Span dst = Intersect(Covered(dstOrigin, extent), {0, dstSize});
  const Span src = Intersect(Covered(srcOrigin, extent), {0, srcSize});
  return Intersect(dst, {src.begin - srcShift, src.end - srcShift});
}

// GDI's nearest-neighbour pick. Walking the longer side of a stretch pixel by
// pixel, step `major` (from 0) meets step MinorStep(...) of the shorter side:
// the shorter-side pixel under the centre of the longer-side pixel, the
// earlier one on a tie. This is the Bresenham line Wine walks (error start
// 3 dy - 2 dx). Needs 0 <= major < majorLength and 1 <= minorLength <= majorLength.
inline std::int64_t MinorStep(std::int64_t major, std::int64_t majorLength,
                              std::int64_t minorLength) {
  return ((2 * major + 1) * minorLength - 1) / (2 * majorLength);
}

// One axis of a stretch after clipping: the line from (srcOrigin, dstOrigin)
// with the two extents, and the parts of each side that may be drawn.
struct StretchAxis {
  std::int64_t dstOrigin = 0, dstExtent = 0, srcOrigin = 0, srcExtent = 0;
  Span dstVisible, srcVisible;
};

// Clips one axis of a stretch as Wine's GDI does: both sides are cut to
// their surfaces, each side is then trimmed to what the other can reach
// (with a pixel to spare; CollectRuns walks exactly), and a mirrored source
// that sticks out of its surface moves the destination origin instead of
// flipping into the gap. A one-pixel destination takes one source pixel
// less. False when nothing is visible.
inline bool ClipStretchAxis(std::int64_t dstOrigin, std::int64_t dstExtent, int dstSize,
                            std::int64_t srcOrigin, std::int64_t srcExtent, int srcSize,
                            StretchAxis& axis) {
  Span dst = Intersect(Covered(dstOrigin, dstExtent), {0, dstSize});
  Span src = Intersect(Covered(srcOrigin, srcExtent), {0, srcSize});
  if (dst.Empty() || src.Empty()) return false;

  // The visible source, in destination steps. The offsets stay within an
  // extent (plus two) of the origin, so the products fit in 64 bits.
  const std::int64_t srcBack = srcExtent < 0 ? 1 : 0;
  std::int64_t lo = (src.begin - srcOrigin - srcBack) * dstExtent / srcExtent;
  std::int64_t hi = (src.end - srcOrigin - srcBack) * dstExtent / srcExtent;
  if (lo > hi) std::swap(lo, hi);
  if (srcExtent < 0 && dstExtent > 0 &&
      (srcOrigin + srcExtent + 1 < src.begin || srcOrigin > src.end)) {
    dstOrigin += (dstExtent - hi) - lo;
  } else if (srcExtent > 0 && dstExtent < 0 &&
             (srcOrigin < src.begin || srcOrigin + srcExtent > src.end)) {
    dstOrigin -= hi - (dstExtent - lo);
  }
  dst = Intersect(dst, {dstOrigin + lo - 1, dstOrigin + hi + 1});
  if (dst.Empty()) return false;

  // The visible destination, in source pixels.
  const std::int64_t dstBack = dstExtent < 0 ? 1 : 0;
  lo = srcOrigin + (dst.begin - dstOrigin - dstBack) * srcExtent / dstExtent;
  hi = srcOrigin + (dst.end - dstOrigin - dstBack) * srcExtent / dstExtent;
  if (lo > hi) std::swap(lo, hi);
  src = Intersect(src, {lo - 1, hi + 1});
  if (src.Empty()) return false;

  if (dstExtent == 1 && srcExtent > 1) --srcExtent;
  axis = {dstOrigin, dstExtent, srcOrigin, srcExtent, dst, src};
  return true;
}

// The source pixels that serve one destination pixel: first, first + step,
// ... (count of them), in the order the walk meets them.
struct SourceRun {
  int first = 0;
  int count = 1;
};

// Which of several source pixels landing on one destination pixel count.
enum class Keep { All, First, Last };

// The runs of one axis: destination pixels dstBegin, dstBegin + 1, ... in
// increasing order, one run each. Empty when the stretch draws nothing.
struct AxisRuns {
  std::int64_t dstBegin = 0;
  int step = 1;
  bool single = true;  // every run has one pixel
  std::vector<SourceRun> runs;
};

// Walks the line of an axis over its visible parts only, so the work is
// bounded by the surfaces' sizes whatever the extents.
inline void CollectRuns(const StretchAxis& axis, Keep keep, AxisRuns& out) {
  out.runs.clear();
  out.single = true;
  out.step = axis.srcExtent < 0 ? -1 : 1;
  const int dstStep = axis.dstExtent < 0 ? -1 : 1;
  const std::int64_t dstLength = axis.dstExtent < 0 ? -axis.dstExtent : axis.dstExtent;
  const std::int64_t srcLength = axis.srcExtent < 0 ? -axis.srcExtent : axis.srcExtent;

  if (dstLength >= srcLength) {
    // Enlarging: every destination pixel takes one source pixel.
    for (std::int64_t d = axis.dstVisible.begin; d < axis.dstVisible.end; ++d) {
      const std::int64_t i = (d - axis.dstOrigin) * dstStep;
      if (i < 0 || i >= dstLength) continue;
      const std::int64_t s = axis.srcOrigin + MinorStep(i, dstLength, srcLength) * out.step;
      if (!axis.srcVisible.Contains(s)) {
        if (!out.runs.empty()) break;
        continue;
      }
      if (out.runs.empty()) out.dstBegin = d;
      out.runs.push_back({static_cast<int>(s), 1});
    }
    return;
  }

  // Shrinking: walk the source; consecutive source pixels that land on the
  // same destination pixel form its run.
  const Span visibleSteps = out.step > 0 ? Span{axis.srcVisible.begin - axis.srcOrigin,
                                                axis.srcVisible.end - axis.srcOrigin}
                                         : Span{axis.srcOrigin - axis.srcVisible.end + 1,
                                                axis.srcOrigin - axis.srcVisible.begin + 1};
  const Span steps = Intersect(visibleSteps, {0, srcLength});
  std::int64_t lastDst = 0;
  for (std::int64_t j = steps.begin; j < steps.end; ++j) {
    const std::int64_t d = axis.dstOrigin + MinorStep(j, srcLength, dstLength) * dstStep;
    if (!axis.dstVisible.Contains(d)) continue;
    const int s = static_cast<int>(axis.srcOrigin + j * out.step);
    if (!out.runs.empty() && d == lastDst) {
      SourceRun& run = out.runs.back();
      if (keep == Keep::All) {
        ++run.count;
        out.single = false;
      } else if (keep == Keep::Last) {
        run.first = s;
      }
      continue;
    }
    out.runs.push_back({s, 1});
    lastDst = d;
  }
  if (out.runs.empty()) return;
  if (dstStep < 0) {
    std::reverse(out.runs.begin(), out.runs.end());
    out.dstBegin = lastDst;
  } else {
    out.dstBegin = lastDst - static_cast<std::int64_t>(out.runs.size()) + 1;
  }
}

}  // namespace raster
