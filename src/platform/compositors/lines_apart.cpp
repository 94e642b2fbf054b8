// DrawLinesApart: a fill and thousands of one-pixel strip copies resolved per
// destination row. A pixel (x, y) is covered by two strips at most, row y and
// column x, so each destination row is the fill, the row's copy and the
// columns' pixels, laid down in the order the strips would be drawn.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/compositors/frame_shapes.h"
#include "platform/raster/blit_axis.h"
#include "platform/raster/pixel_rows.h"

namespace {

using raster::Span;
using raster::UnscaledAxis;

struct Strip {
  int sx, sy, w, h, dx, dy;
};

Strip RowStrip(const LineFamily& rows, int r) {
  const int y = r * rows.thickness;
  return {0, y, rows.length, rows.thickness, r % 2 ? rows.oddShift : rows.evenShift, y};
}

Strip ColumnStrip(const LineFamily& columns, int c) {
  const int x = c * columns.thickness;
  return {x, 0, columns.thickness, columns.length, x, c % 2 ? columns.oddShift : columns.evenShift};
}

// The calls one by one, in their order: what is reported, and what is drawn
// where the one-pass form does not apply.
template <typename Fill, typename Blit>
void ForEachCall(const LinesApart& f, Fill fill, Blit blit) {
  fill();
  const int lines = std::max(f.rows.count, f.columns.count);
  for (int p = 0; p < lines; p += 2) {
    for (int r = p; r < std::min(p + 2, f.rows.count); ++r) blit(RowStrip(f.rows, r));
    for (int c = p; c < std::min(p + 2, f.columns.count); ++c) blit(ColumnStrip(f.columns, c));
  }
}

void DrawOneByOne(Surface& dst, const Surface& src, const LinesApart& f) {
  ForEachCall(
      f, [&] { dst.FillRect(f.x1, f.y1, f.x2, f.y2, f.color); },
      [&](const Strip& s) {
        StretchBlt(dst, s.dx, s.dy, s.w, s.h, src, s.sx, s.sy, s.w, s.h, Rop::SRCCOPY);
      });
}

void Report(DrawObserver& o, const Surface& src, const LinesApart& f) {
  ForEachCall(
      f, [&] { o.OnFill(f.x1, f.y1, f.x2, f.y2, f.color); },
      [&](const Strip& s) {
        o.OnBlit(BlitKind::Stretch, src.Name(), s.sx, s.sy, s.w, s.h, s.dx, s.dy, s.w, s.h,
                 Rop::SRCCOPY);
      });
}

// Where a row of the family lands in dst: the x span it draws and its source
// x offset (source x = x + shift); the same for every row of one parity.
struct RowPlacement {
  Span xs;
  std::int64_t shift = 0;
};

// Where the columns of one parity land: the destination rows they draw and
// their source y offset.
struct ColumnPlacement {
  Span ys;
  std::int64_t shift = 0;
};

class LinesApartPass {
 public:
  LinesApartPass(Surface& dst, const Surface& src, const LinesApart& f)
      : dst_(dst), src_(src), f_(f), fill_(PixelFromColorRef(f.color)) {
    fillXs_ = raster::Between(f.x1, f.x2, dst.Width());
    fillYs_ = raster::Between(f.y1, f.y2, dst.Height());
    for (int parity = 0; parity < 2; ++parity) {
      const int rowShift = parity ? f.rows.oddShift : f.rows.evenShift;
      rows_[parity].xs =
          UnscaledAxis(rowShift, 0, f.rows.length, dst.Width(), src.Width(), rows_[parity].shift);
      const int columnShift = parity ? f.columns.oddShift : f.columns.evenShift;
      columns_[parity].ys = UnscaledAxis(columnShift, 0, f.columns.length, dst.Height(),
                                         src.Height(), columns_[parity].shift);
    }
    columnEnd_ = std::min({f.columns.count, dst.Width(), src.Width()});
  }

  void Run() {
    for (int y = 0; y < dst_.Height(); ++y) DrawRow(y);
  }

 private:
  void DrawRow(int y) {
    Pixel* out = dst_.WritablePixels() + static_cast<std::size_t>(y) * dst_.Width();
    const Pixel* even = ColumnSource(0, y);
    const Pixel* odd = ColumnSource(1, y);
    if (fillYs_.Contains(y) && !fillXs_.Empty() && !ColumnsCoverFill(even, odd)) {
      std::fill(out + fillXs_.begin, out + fillXs_.end, fill_);
    }
    const bool rowDrawn = y < f_.rows.count && y < src_.Height();
    // Columns of an earlier pair than row y lie under it, the others over it.
    const int split = std::min(2 * (y / 2), dst_.Width());
    DrawColumns(out, even, odd, 0, split);
    if (rowDrawn) DrawRowStrip(out, y);
    DrawColumns(out, even, odd, split, dst_.Width());
  }

  // Whether columns of both parities reach over the whole fill in a row, so
  // that nothing of it shows there.
  bool ColumnsCoverFill(const Pixel* even, const Pixel* odd) const {
    return even && odd && fillXs_.end <= columnEnd_;
  }

  // The source row the columns of one parity show in destination row y, or null.
  const Pixel* ColumnSource(int parity, int y) const {
    const ColumnPlacement& c = columns_[parity];
    if (!c.ys.Contains(y)) return nullptr;
    return src_.Pixels() + static_cast<std::size_t>(y + c.shift) * src_.Width();
  }

  void DrawColumns(Pixel* out, const Pixel* even, const Pixel* odd, int from, int to) const {
    to = std::min(to, columnEnd_);
    if (from >= to) return;
    if (even && odd) {
      raster::InterleaveRows(out, even, odd, from, to);
    } else if (even || odd) {
      const int parity = even ? 0 : 1;
      raster::CopyEveryOtherPixel(out, even ? even : odd, from + ((from & 1) != parity), to);
    }
  }

  void DrawRowStrip(Pixel* out, int y) const {
    const RowPlacement& r = rows_[y & 1];
    if (r.xs.Empty()) return;
    const Pixel* in = src_.Pixels() + static_cast<std::size_t>(y) * src_.Width();
    std::memcpy(out + r.xs.begin, in + r.xs.begin + r.shift,
                static_cast<std::size_t>(r.xs.end - r.xs.begin) * sizeof(Pixel));
  }

  Surface& dst_;
  const Surface& src_;
  const LinesApart& f_;
  const Pixel fill_;
  Span fillXs_, fillYs_;
  RowPlacement rows_[2];
  ColumnPlacement columns_[2];
  int columnEnd_ = 0;
};

}  // namespace

void DrawLinesApart(Surface& dst, const Surface& src, const LinesApart& frame) {
  // Strips that read what earlier strips wrote, and lines of more than one
  // pixel (a few, each a whole band), are drawn as the calls one by one.
  if (&dst == &src || frame.rows.thickness != 1 || frame.columns.thickness != 1) {
    DrawOneByOne(dst, src, frame);
    return;
  }
  if (DrawObserver* o = dst.Observer()) [[unlikely]] {
    Report(*o, src, frame);
  }
  LinesApartPass(dst, src, frame).Run();
}
