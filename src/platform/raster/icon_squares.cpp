// DrawIconSquares: a fill and thousands of icon-sized copies composed band by
// band of destination rows. Each band is filled, then every square reaching
// into it copies its rows there, so the band stays in cache and dst is
// written out once. Copies keep the frame's order, so every pixel takes the
// same writes in the same order as with the calls one by one; ORs, whose
// order does not change a pixel, are taken in the order src is laid out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/raster/blit_axis.h"
#include "platform/raster/frame_shapes.h"
#include "platform/raster/pixel_rows.h"

namespace {

using raster::OrRow;
using raster::Span;

// A band this many bytes of dst or less stays in a core's cache while its
// squares are drawn into it.
constexpr std::size_t kBandBytes = 128 * 1024;

// The visible part of one square: dst rows top .. bottom - 1 and columns
// left .. left + width - 1, and the offset in src of the pixel copied to
// (left, top).
struct PlacedSquare {
  int left, width, top, bottom;
  int srcTop;
  std::size_t srcOffset;
};

// The rows of one square that fall in one band, and the first src row they read.
struct Piece {
  std::uint32_t square;
  int band, srcRow;
};

// A frame's visible squares cut into bands of `rows` dst rows: band k draws
// pieces[BandBegin(k)] .. pieces[bandEnd[k] - 1].
struct Bands {
  int rows = 1, count = 0;
  std::vector<PlacedSquare> squares;
  std::vector<Piece> pieces, sorted;
  std::vector<std::uint32_t> bandEnd, srcRowEnd;

  std::uint32_t BandBegin(int k) const { return k ? bandEnd[k - 1] : 0; }
};

template <typename Fill, typename Copy>
void ForEachCall(const IconSquares& f, Fill fill, Copy copy) {
  fill();
  for (const SquareCopy& s : f.squares) copy(s);
}

void DrawOneByOne(Surface& dst, const Surface& src, const IconSquares& f) {
  ForEachCall(
      f, [&] { dst.FillRect(f.x1, f.y1, f.x2, f.y2, f.color); },
      [&](const SquareCopy& s) {
        if (f.blit == BlitKind::Stretch) {
          StretchBlt(dst, s.dx, s.dy, f.w, f.h, src, s.sx, s.sy, f.w, f.h, f.rop);
        } else {
          BitBlt(dst, s.dx, s.dy, f.w, f.h, src, s.sx, s.sy, f.rop);
        }
      });
}

void Report(DrawObserver& o, const Surface& src, const IconSquares& f) {
  ForEachCall(
      f, [&] { o.OnFill(f.x1, f.y1, f.x2, f.y2, f.color); },
      [&](const SquareCopy& s) {
        o.OnBlit(f.blit, src, s.sx, s.sy, f.w, f.h, s.dx, s.dy, f.w, f.h, f.rop);
      });
}

// Clips every square as BitBlt does and cuts the visible ones into pieces,
// band by band, in frame order. The buffers only grow, and to a bound that
// depends on the frame's size alone, so a run of like frames allocates once.
void CutIntoPieces(const Surface& dst, const Surface& src, const IconSquares& f, Bands& b) {
  const std::size_t rowBytes = std::max<std::size_t>(1, dst.Width() * sizeof(Pixel));
  b.rows = static_cast<int>(std::clamp<std::size_t>(kBandBytes / rowBytes, 1, dst.Height()));
  b.count = (dst.Height() + b.rows - 1) / b.rows;
  const std::int64_t height =
      std::min<std::int64_t>(f.h < 0 ? -std::int64_t{f.h} : f.h, dst.Height());
  const std::size_t bandsPerSquare = static_cast<std::size_t>((height + b.rows - 2) / b.rows + 1);
  b.squares.clear();
  b.squares.reserve(f.squares.size());
  // The pieces and their sorted copy trade places, so both keep the room.
  b.pieces.clear();
  b.pieces.reserve(f.squares.size() * bandsPerSquare);
  b.sorted.reserve(f.squares.size() * bandsPerSquare);
  for (const SquareCopy& s : f.squares) {
    std::int64_t shiftX = 0, shiftY = 0;
    const Span xs = raster::UnscaledAxis(s.dx, s.sx, f.w, dst.Width(), src.Width(), shiftX);
    const Span ys = raster::UnscaledAxis(s.dy, s.sy, f.h, dst.Height(), src.Height(), shiftY);
    if (xs.Empty() || ys.Empty()) continue;
    const int top = static_cast<int>(ys.begin), bottom = static_cast<int>(ys.end);
    const int srcTop = static_cast<int>(ys.begin + shiftY);
    const auto square = static_cast<std::uint32_t>(b.squares.size());
    b.squares.push_back({static_cast<int>(xs.begin), static_cast<int>(xs.end - xs.begin), top,
                         bottom, srcTop,
                         static_cast<std::size_t>(srcTop) * src.Width() +
                             static_cast<std::size_t>(xs.begin + shiftX)});
    for (int k = top / b.rows; k <= (bottom - 1) / b.rows; ++k) {
      b.pieces.push_back({square, k, srcTop + std::max(top, k * b.rows) - top});
    }
  }
}

// ORs over the fill give the same pixels in any order. Taken by the src row
// they start at, pieces that read the same src rows follow one another, so
// src is read along its rows (in frame order, neighbouring cells lie in other
// rows, each on other pages).
void OrderBySourceRow(const Surface& src, Bands& b) {
  b.srcRowEnd.assign(src.Height() + 1, 0);
  for (const Piece& p : b.pieces) ++b.srcRowEnd[p.srcRow + 1];
  for (int y = 1; y <= src.Height(); ++y) b.srcRowEnd[y] += b.srcRowEnd[y - 1];
  b.sorted.resize(b.pieces.size());
  for (const Piece& p : b.pieces) b.sorted[b.srcRowEnd[p.srcRow]++] = p;
  b.pieces.swap(b.sorted);
}

// Groups the pieces by band, keeping their order within a band.
void SortIntoBands(Bands& b) {
  b.bandEnd.assign(b.count + 1, 0);
  for (const Piece& p : b.pieces) ++b.bandEnd[p.band + 1];
  for (int k = 1; k <= b.count; ++k) b.bandEnd[k] += b.bandEnd[k - 1];
  // Band k's pieces start at bandEnd[k]; placing them moves it to the band's end.
  b.sorted.resize(b.pieces.size());
  for (const Piece& p : b.pieces) b.sorted[b.bandEnd[p.band]++] = p;
  b.pieces.swap(b.sorted);
}

// Blocks of eight, as in raster::OrRow, become vector stores.
void FillRow(Pixel* out, std::size_t n, Pixel value) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    for (std::size_t k = 0; k < 8; ++k) out[i + k] = value;
  }
  for (; i < n; ++i) out[i] = value;
}

template <Rop kRop>
void DrawRow(Pixel* out, const Pixel* in, std::size_t n) {
  if constexpr (kRop == Rop::SRCCOPY) {
    raster::CopyRow(out, in, n);
  } else {
    OrRow(out, in, n);
  }
}

// Draws the bands in order, each in place: the fill's rows of the band, then
// its pieces, while the band stays in cache.
class IconSquaresPass {
 public:
  IconSquaresPass(Surface& dst, const Surface& src, const IconSquares& f, const Bands& bands)
      : bands_(bands),
        width_(dst.Width()),
        height_(dst.Height()),
        srcStride_(src.Width()),
        out_(dst.Pixels()),
        in_(src.Pixels()),
        fill_(PixelFromColorRef(f.color)),
        fillXs_(raster::Between(f.x1, f.x2, dst.Width())),
        fillYs_(raster::Between(f.y1, f.y2, dst.Height())) {}

  template <Rop kRop>
  void Run() {
    for (int k = 0; k < bands_.count; ++k) {
      const int top = k * bands_.rows, bottom = std::min(top + bands_.rows, height_);
      FillBand(top, bottom);
      for (std::uint32_t e = bands_.BandBegin(k); e < bands_.bandEnd[k]; ++e) {
        DrawInBand<kRop>(bands_.squares[bands_.pieces[e].square], top, bottom);
      }
    }
  }

 private:
  Pixel* Row(int y) const { return out_ + static_cast<std::size_t>(y) * width_; }

  void FillBand(int top, int bottom) const {
    if (fillXs_.Empty()) return;
    const int from = static_cast<int>(std::max<std::int64_t>(top, fillYs_.begin));
    const int to = static_cast<int>(std::min<std::int64_t>(bottom, fillYs_.end));
    const std::size_t width = static_cast<std::size_t>(fillXs_.end - fillXs_.begin);
    for (int y = from; y < to; ++y) FillRow(Row(y) + fillXs_.begin, width, fill_);
  }

  template <Rop kRop>
  void DrawInBand(const PlacedSquare& s, int top, int bottom) const {
    const int from = std::max(s.top, top), to = std::min(s.bottom, bottom);
    const Pixel* in = in_ + s.srcOffset + static_cast<std::size_t>(from - s.top) * srcStride_;
    Pixel* out = Row(from) + s.left;
    const std::size_t width = static_cast<std::size_t>(s.width);
    for (int y = from; y < to; ++y, out += width_, in += srcStride_) {
      DrawRow<kRop>(out, in, width);
    }
  }

  const Bands& bands_;
  const int width_, height_;
  const std::size_t srcStride_;
  Pixel* const out_;
  const Pixel* const in_;
  const Pixel fill_;
  const Span fillXs_, fillYs_;
};

}  // namespace

void DrawIconSquares(Surface& dst, const Surface& src, const IconSquares& frame) {
  if (&dst == &src) {
    // Squares read what earlier squares wrote: only the calls one by one give that.
    DrawOneByOne(dst, src, frame);
    return;
  }
  if (DrawObserver* o = dst.Observer()) [[unlikely]] {
    Report(*o, src, frame);
  }
  if (dst.Width() == 0 || dst.Height() == 0) return;
  thread_local Bands bands;
  CutIntoPieces(dst, src, frame, bands);
  if (frame.rop == Rop::SRCPAINT) OrderBySourceRow(src, bands);
  SortIntoBands(bands);
  IconSquaresPass pass(dst, src, frame, bands);
  if (frame.rop == Rop::SRCCOPY) {
    pass.Run<Rop::SRCCOPY>();
  } else {
    pass.Run<Rop::SRCPAINT>();
  }
}
