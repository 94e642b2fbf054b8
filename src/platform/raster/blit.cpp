// BitBlt and StretchBlt on surfaces, with GDI's clipping and pixel choice
// (as Wine implements it). Copies run row by row, long ones through
// memcpy/memmove; ORs and short copies through loops of vector moves.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/raster/blit_axis.h"
#include "platform/raster/pixel_rows.h"
#include "platform/raster/surface.h"

// What StretchBlt keeps between calls on this thread.
struct StretchScratch {
  raster::AxisRuns cols, rows;    // the runs of both axes
  std::vector<Pixel> sourceCopy;  // the visible source of a stretch within one surface
  std::vector<Pixel> stagedRow;   // a source row stretched along the columns
};

StretchScratch& ThisThreadsStretchScratch() {
  thread_local StretchScratch scratch;
  return scratch;
}

namespace {

using raster::AxisRuns;
using raster::Covered;
using raster::Intersect;
using raster::Keep;
using raster::OrRow;
using raster::SourceRun;
using raster::Span;
using raster::UnscaledAxis;

PixelRect RectOf(Span xs, Span ys) {
  return {static_cast<int>(xs.begin), static_cast<int>(ys.begin), static_cast<int>(xs.end),
          static_cast<int>(ys.end)};
}

std::size_t Offset(std::int64_t x, std::int64_t y, int stride) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) +
         static_cast<std::size_t>(x);
}

// A copy of whole rows between images of one width: the rows lie in one
// block on both sides, so one move copies them all.
bool IsWholeRowsCopy(Rop rop, std::size_t width, int dstStride, int srcStride) {
  return rop == Rop::SRCCOPY && width == static_cast<std::size_t>(dstStride) &&
         dstStride == srcStride;
}

// The blit at unchanged size, as GDI does it for BitBlt and for a StretchBlt
// whose extents match: a negative extent counts back from the origin and
// mirrors nothing. Overlap within one surface behaves as if the source were
// read before anything is written.
void BlitUnscaled(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
                  Rop rop) {
  std::int64_t shiftX = 0, shiftY = 0;
  const Span xs = UnscaledAxis(dx, sx, w, dst.Width(), src.Width(), shiftX);
  const Span ys = UnscaledAxis(dy, sy, h, dst.Height(), src.Height(), shiftY);
  if (xs.Empty() || ys.Empty()) return;

  const int dstStride = dst.Width(), srcStride = src.Width();
  const std::size_t width = static_cast<std::size_t>(xs.end - xs.begin);
  const std::int64_t rows = ys.end - ys.begin;
  Pixel* out = dst.PixelsToWriteIn(RectOf(xs, ys)) + Offset(xs.begin, ys.begin, dstStride);
  const Pixel* in = src.Pixels() + Offset(xs.begin + shiftX, ys.begin + shiftY, srcStride);
  const bool same = &dst == &src;

  if (IsWholeRowsCopy(rop, width, dstStride, srcStride)) {
    std::memmove(out, in, width * static_cast<std::size_t>(rows) * sizeof(Pixel));
    return;
  }
  // Within one surface, a destination below its source is written bottom-up.
  const bool upwards = same && shiftY < 0;
  for (std::int64_t r = 0; r < rows; ++r) {
    const std::int64_t row = upwards ? rows - 1 - r : r;
    Pixel* o = out + Offset(0, row, dstStride);
    const Pixel* i = in + Offset(0, row, srcStride);
    if (rop == Rop::SRCCOPY) {
      if (same) {
        std::memmove(o, i, width * sizeof(Pixel));
      } else {
        raster::CopyRow(o, i, width);
      }
    } else if (same && shiftY == 0) {
      raster::OrRowOverlapping(o, i, width);
    } else {
      OrRow(o, i, width);
    }
  }
}

// A copy of all of src over all of dst, the two of one size.
bool IsWholeImageCopy(const Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
                      int sy, Rop rop) {
  return rop == Rop::SRCCOPY && &dst != &src && dx == 0 && dy == 0 && sx == 0 && sy == 0 &&
         dst.Width() == src.Width() && dst.Height() == src.Height() && w >= dst.Width() &&
         h >= dst.Height();
}

// The source as the stretch reads it: the surface itself, or for a stretch
// within one surface a copy of its visible part, taken before drawing.
struct SourceView {
  const Pixel* pixels;
  int stride;
  std::int64_t left, top;
  Pixel At(int x, int y) const { return pixels[Offset(x - left, y - top, stride)]; }
  // The stored part of row y; pixel x is at [x - left].
  const Pixel* Row(int y) const { return pixels + Offset(0, y - top, stride); }
};

SourceView ViewOf(const Surface& src, bool copy, Span xs, Span ys, std::vector<Pixel>& buffer) {
  if (!copy) return {src.Pixels(), src.Width(), 0, 0};
  const int width = static_cast<int>(xs.end - xs.begin);
  buffer.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(ys.end - ys.begin));
  for (std::int64_t y = ys.begin; y < ys.end; ++y) {
    std::memcpy(buffer.data() + Offset(0, y - ys.begin, width),
                src.Pixels() + Offset(xs.begin, y, src.Width()), width * sizeof(Pixel));
  }
  return {buffer.data(), width, xs.begin, ys.begin};
}

// The AND of every source pixel of one row run and one column run
// (BLACKONWHITE: black wins where pixels merge).
Pixel AndOfBlock(const SourceView& src, SourceRun row, int rowStep, SourceRun col, int colStep) {
  Pixel v = ~Pixel{0};
  for (int r = 0, y = row.first; r < row.count; ++r, y += rowStep) {
    for (int c = 0, x = col.first; c < col.count; ++c, x += colStep) v &= src.At(x, y);
  }
  return v;
}

template <Rop kRop>
void Put(Pixel& d, Pixel v) {
  if constexpr (kRop == Rop::SRCCOPY) {
    d = v;
  } else {
    d |= v;
  }
}

// Every run of both axes one source pixel: a source row that an enlargement
// repeats is stretched once into the staged row, then put whole on each
// destination row it serves. `out` is the first destination pixel drawn.
template <Rop kRop>
void DrawStagedRows(Pixel* out, int stride, const SourceView& src, const AxisRuns& cols,
                    const AxisRuns& rows, std::vector<Pixel>& staged) {
  const std::size_t width = cols.runs.size();
  staged.resize(width);
  int stagedRow = -1;  // the source row `staged` holds stretched; none at first
  for (std::size_t r = 0; r < rows.runs.size(); ++r) {
    const int row = rows.runs[r].first;
    if (row != stagedRow) {
      raster::StretchRow(staged.data(), src.Row(row), src.left, cols.runs);
      stagedRow = row;
    }
    raster::PutRow<kRop>(out + Offset(0, r, stride), staged.data(), width);
  }
}

// Pixels merged along either axis: each destination pixel takes the AND of
// the source pixels that land on it.
template <Rop kRop>
void DrawMergedBlocks(Pixel* out, int stride, const SourceView& src, const AxisRuns& cols,
                      const AxisRuns& rows) {
  for (std::size_t r = 0; r < rows.runs.size(); ++r) {
    Pixel* o = out + Offset(0, r, stride);
    for (std::size_t c = 0; c < cols.runs.size(); ++c) {
      Put<kRop>(o[c], AndOfBlock(src, rows.runs[r], rows.step, cols.runs[c], cols.step));
    }
  }
}

template <Rop kRop>
void DrawRuns(Surface& dst, const SourceView& src, const AxisRuns& cols, const AxisRuns& rows,
              std::vector<Pixel>& staged) {
  const std::int64_t width = static_cast<std::int64_t>(cols.runs.size());
  const std::int64_t height = static_cast<std::int64_t>(rows.runs.size());
  Pixel* const out = dst.PixelsToWriteIn(RectOf({cols.dstBegin, cols.dstBegin + width},
                                                {rows.dstBegin, rows.dstBegin + height})) +
                     Offset(cols.dstBegin, rows.dstBegin, dst.Width());
  if (cols.single && rows.single) {
    DrawStagedRows<kRop>(out, dst.Width(), src, cols, rows, staged);
  } else {
    DrawMergedBlocks<kRop>(out, dst.Width(), src, cols, rows);
  }
}

}  // namespace

void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
            Rop rop) {
  if (DrawObserver* o = dst.Observer()) [[unlikely]] {
    o->OnBlit(BlitKind::Copy, src.Name(), sx, sy, w, h, dx, dy, w, h, rop);
  }
  if (IsWholeImageCopy(dst, dx, dy, w, h, src, sx, sy, rop)) {
    dst.TakeWholeImageOf(src);
    return;
  }
  BlitUnscaled(dst, dx, dy, w, h, src, sx, sy, rop);
}

void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                int sw, int sh, Rop rop) {
  if (DrawObserver* o = dst.Observer()) [[unlikely]] {
    o->OnBlit(BlitKind::Stretch, src.Name(), sx, sy, sw, sh, dx, dy, dw, dh, rop);
  }
  if (dw == sw && dh == sh) {
    BlitUnscaled(dst, dx, dy, dw, dh, src, sx, sy, rop);
    return;
  }
  raster::StretchAxis ax, ay;
  if (!raster::ClipStretchAxis(dx, dw, dst.Width(), sx, sw, src.Width(), ax) ||
      !raster::ClipStretchAxis(dy, dh, dst.Height(), sy, sh, src.Height(), ay)) {
    return;
  }
  // COLORONCOLOR keeps the last pixel of a merged row and the first of merged rows.
  const bool deleteScans = dst.GetStretchMode() == StretchMode::COLORONCOLOR;
  StretchScratch& scratch = ThisThreadsStretchScratch();
  AxisRuns& cols = scratch.cols;
  AxisRuns& rows = scratch.rows;
  raster::CollectRuns(ax, deleteScans ? Keep::Last : Keep::All, cols);
  raster::CollectRuns(ay, deleteScans ? Keep::First : Keep::All, rows);
  if (cols.runs.empty() || rows.runs.empty()) return;

  const SourceView view =
      ViewOf(src, &src == &dst, ax.srcVisible, ay.srcVisible, scratch.sourceCopy);
  if (rop == Rop::SRCCOPY) {
    DrawRuns<Rop::SRCCOPY>(dst, view, cols, rows, scratch.stagedRow);
  } else {
    DrawRuns<Rop::SRCPAINT>(dst, view, cols, rows, scratch.stagedRow);
  }
}
