// DrawIconSquares: a fill and thousands of icon-sized copies composed band by
// band of destination rows. A frame filled whole that the cache keeps
// (raster::FrameCacheBytes) is composed in place: each band of dst filled by
// string stores, which take its lines into the cache without reading them,
// then every square reaching into it copies its rows there, their src rows
// fetched a few pieces ahead. Any other frame composes each band in a scratch
// block that stays in cache and streams it out, so dst is written once and
// never read into the cache. Copies keep the frame's order, so every pixel
// takes the same writes in the same order as with the calls one by one; ORs, whose order does not
// change a pixel, are taken in the order src is laid out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/compositors/frame_shapes.h"
#include "platform/raster/blit_axis.h"
#include "platform/raster/frame_cache.h"
#include "platform/raster/pixel_rows.h"
#include "platform/raster/skip_check.h"

namespace {

using raster::Hull;
using raster::Span;

// A band this many bytes of dst or less stays in a core's cache while its
// squares are drawn into it.
constexpr std::size_t kBandBytes = 128 * 1024;
// How many pieces ahead of the one drawn their src rows are fetched.
constexpr std::uint32_t kPiecesAhead = 8;
constexpr std::size_t kCacheLineBytes = 64;

// The visible part of one square: dst rows top .. bottom - 1 and columns
// left .. left + width - 1, the offset in src of the pixel copied to
// (left, top), and how far apart its src rows lie.
struct PlacedSquare {
  int left, width, top, bottom;
  int srcTop;
  std::size_t srcOffset, srcStride;
};

// The rows of one square that fall in one band, and the first src row they read.
struct Piece {
  std::uint32_t square;
  int band, srcRow;
};

// The squares the frame holds apart, when they are what it reads from src:
// taken from src as it is now (its write stamp unchanged since), for these
// squares, size and rop. Null otherwise.
const HeldSquares* HeldSquaresServing(const Surface& src, const IconSquares& f) {
  return f.held && f.held->Serve(src, f.squares, f.w, f.h, f.rop) ? f.held : nullptr;
}

// Where the squares' pixels are read: src itself, or the squares held apart
// from it, and the size of src they clip to.
struct SquareSource {
  SquareSource(const Surface& src, const IconSquares& f)
      : held(HeldSquaresServing(src, f)),
        pixels(held ? held->Pixels() : src.Pixels()),
        width(held ? held->SourceWidth() : src.Width()),
        height(held ? held->SourceHeight() : src.Height()),
        w(f.w),
        h(f.h) {}

  // The part of square k read: all of it from src.
  HeldSquares::Part PartOf(std::size_t k) const {
    return held ? held->PartOf(k) : HeldSquares::Part{0, 0, w, h, 0};
  }
  // Where square k's pixel (x, y) of src lies in `pixels`.
  std::size_t OffsetOf(std::size_t k, std::int64_t x, std::int64_t y) const {
    return held ? held->OffsetOf(k, x, y) : static_cast<std::size_t>(y) * width + x;
  }
  // How far apart the rows of a square with this part lie in `pixels`.
  std::size_t StrideOf(const HeldSquares::Part& part) const {
    return static_cast<std::size_t>(held ? part.w : width);
  }

  const HeldSquares* held;
  const Pixel* pixels;
  int width, height;
  int w, h;
};

// What a frame filled whole left in its dst: the fill everywhere but within
// each band's cover, the columns its squares reached there. It holds while
// dst keeps the write stamp it had then.
struct FrameLeft {
  std::uint64_t stamp = 0;  // no surface's
  Pixel fill = 0;
  std::vector<Span> cover;

  bool Holds(const Surface& s, Pixel f) const { return stamp == s.WriteStamp() && fill == f; }
};

}  // namespace

// What DrawIconSquares keeps from frame to frame on this thread: a frame's
// visible squares cut into bands of `rows` dst rows (band k draws
// pieces[BandBegin(k)] .. pieces[bandEnd[k] - 1], within columns cover[k]),
// the band being composed, and what the last frame left.
struct IconSquaresScratch {
  int rows = 1, count = 0;
  std::vector<PlacedSquare> squares;
  std::vector<Piece> pieces, sorted;
  std::vector<std::uint32_t> bandEnd, srcRowEnd;
  std::vector<Span> cover;
  std::vector<Pixel> scratch;        // the band being composed
  std::optional<Pixel> scratchFill;  // the value all of scratch holds, if one does
  FrameLeft left;                    // by the last frame filled whole

  std::uint32_t BandBegin(int k) const { return k ? bandEnd[k - 1] : 0; }
};

IconSquaresScratch& ThisThreadsIconSquaresScratch() {
  thread_local IconSquaresScratch scratch;
  return scratch;
}

namespace {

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
  const std::string_view name = f.sourceName.empty() ? src.Name() : f.sourceName;
  ForEachCall(
      f, [&] { o.OnFill(f.x1, f.y1, f.x2, f.y2, f.color); },
      [&](const SquareCopy& s) {
        o.OnBlit(f.blit, name, s.sx, s.sy, f.w, f.h, s.dx, s.dy, f.w, f.h, f.rop);
      });
}

// Clips every square as BitBlt does and cuts the visible ones into pieces,
// band by band, in frame order. The buffers only grow, and to a bound that
// depends on the frame's size alone, so a run of like frames allocates once.
void CutIntoPieces(const Surface& dst, const SquareSource& src, const IconSquares& f,
                   IconSquaresScratch& b) {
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
  b.cover.assign(b.count, Span{});
  b.sorted.reserve(f.squares.size() * bandsPerSquare);
  for (std::size_t k = 0; k < f.squares.size(); ++k) {
    const SquareCopy& s = f.squares[k];
    const HeldSquares::Part part = src.PartOf(k);
    std::int64_t shiftX = 0, shiftY = 0;
    const Span xs = raster::UnscaledAxis(std::int64_t{s.dx} + part.x, std::int64_t{s.sx} + part.x,
                                         part.w, dst.Width(), src.width, shiftX);
    const Span ys = raster::UnscaledAxis(std::int64_t{s.dy} + part.y, std::int64_t{s.sy} + part.y,
                                         part.h, dst.Height(), src.height, shiftY);
    if (xs.Empty() || ys.Empty()) continue;
    const int top = static_cast<int>(ys.begin), bottom = static_cast<int>(ys.end);
    const int srcTop = static_cast<int>(ys.begin + shiftY);
    const auto square = static_cast<std::uint32_t>(b.squares.size());
    b.squares.push_back({static_cast<int>(xs.begin), static_cast<int>(xs.end - xs.begin), top,
                         bottom, srcTop, src.OffsetOf(k, xs.begin + shiftX, srcTop),
                         src.StrideOf(part)});
    for (int band = top / b.rows; band <= (bottom - 1) / b.rows; ++band) {
      b.pieces.push_back({square, band, srcTop + std::max(top, band * b.rows) - top});
      b.cover[band] = Hull(b.cover[band], xs);
    }
  }
}

// ORs over the fill give the same pixels in any order. Taken by the src row
// they start at, pieces that read the same src rows follow one another, so
// src is read along its rows (in frame order, neighbouring cells lie in other
// rows, each on other pages).
void OrderBySourceRow(const SquareSource& src, IconSquaresScratch& b) {
  b.srcRowEnd.assign(src.height + 1, 0);
  for (const Piece& p : b.pieces) ++b.srcRowEnd[p.srcRow + 1];
  for (int y = 1; y <= src.height; ++y) b.srcRowEnd[y] += b.srcRowEnd[y - 1];
  b.sorted.resize(b.pieces.size());
  for (const Piece& p : b.pieces) b.sorted[b.srcRowEnd[p.srcRow]++] = p;
  b.pieces.swap(b.sorted);
}

// Groups the pieces by band, keeping their order within a band.
void SortIntoBands(IconSquaresScratch& b) {
  b.bandEnd.assign(b.count + 1, 0);
  for (const Piece& p : b.pieces) ++b.bandEnd[p.band + 1];
  for (int k = 1; k <= b.count; ++k) b.bandEnd[k] += b.bandEnd[k - 1];
  // Band k's pieces start at bandEnd[k]; placing them moves it to the band's end.
  b.sorted.resize(b.pieces.size());
  for (const Piece& p : b.pieces) b.sorted[b.bandEnd[p.band]++] = p;
  b.pieces.swap(b.sorted);
}

// Composes the bands in order, each in a scratch block that stays in cache:
// the band's rows of dst outside the fill, the fill, then its pieces; the
// finished band is streamed to dst past the cache, so dst is written once
// and never read. In a frame filled whole, streaming a band fills its part
// of the scratch again, while it is in the cache, for the next band. After
// a frame filled whole with the same fill, nothing else having written dst,
// a band is composed only within its cover and the last frame's: elsewhere
// dst holds the fill already.
class IconSquaresPass {
 public:
  IconSquaresPass(Surface& dst, const SquareSource& src, const IconSquares& f,
                  IconSquaresScratch& bands)
      : dst_(dst),
        bands_(bands),
        width_(dst.Width()),
        height_(dst.Height()),
        in_(src.pixels),
        fill_(PixelFromColorRef(f.color)),
        fillXs_(raster::Between(f.x1, f.x2, dst.Width())),
        fillYs_(raster::Between(f.y1, f.y2, dst.Height())),
        filledWhole_(fillXs_.begin == 0 && fillXs_.end == width_ && fillYs_.begin == 0 &&
                     fillYs_.end == height_),
        sinceLeft_(filledWhole_ && bands.left.Holds(dst, fill_)),
        inPlace_(filledWhole_ && static_cast<std::size_t>(width_) * height_ * sizeof(Pixel) <=
                                     raster::FrameCacheBytes()),
        out_(sinceLeft_ ? dst.PixelsToWriteIn({}) : dst.WritablePixels()) {
    if (inPlace_) return;
    const std::size_t size = static_cast<std::size_t>(bands_.rows) * width_;
    if (bands_.scratch.size() != size) bands_.scratchFill.reset();
    bands_.scratch.resize(size);
    if (filledWhole_ && bands_.scratchFill != fill_) {
      raster::FillRow(bands_.scratch.data(), size, fill_);
    }
    // A frame not filled whole composes its bands from dst's rows.
    bands_.scratchFill = filledWhole_ ? std::optional(fill_) : std::nullopt;
  }

  template <Rop kRop>
  void Run() {
    const auto pieces = static_cast<std::uint32_t>(bands_.pieces.size());
    for (std::uint32_t e = 0; e < std::min(pieces, kPiecesAhead); ++e) Prefetch(e);
    for (int k = 0; k < bands_.count; ++k) {
      const int top = k * bands_.rows, bottom = std::min(top + bands_.rows, height_);
      const Span columns = ColumnsToCompose(k);
      if (columns.Empty()) continue;
      Pixel* const band = inPlace_ ? Row(top) : bands_.scratch.data();
      StartBand(band, top, bottom, columns);
      for (std::uint32_t e = bands_.BandBegin(k); e < bands_.bandEnd[k]; ++e) {
        if (e + kPiecesAhead < pieces) Prefetch(e + kPiecesAhead);
        DrawInBand<kRop>(bands_.squares[bands_.pieces[e].square], band, top, bottom);
      }
      EndBand(band, top, bottom, columns);
    }
    raster::EndStreaming();
    if (sinceLeft_) dst_.PixelsToWriteIn(written_);
    RememberWhatIsLeft();
  }

 private:
  Pixel* Row(int y) const { return out_ + static_cast<std::size_t>(y) * width_; }

  Span ColumnsToCompose(int k) const {
    if (!sinceLeft_) return {0, width_};
    const Span columns = Hull(bands_.cover[k], bands_.left.cover[k]);
    if constexpr (raster::kCheckSkips) {
      const int top = k * bands_.rows, bottom = std::min(top + bands_.rows, height_);
      raster::CheckSkippedBandFill(dst_.View(), fill_, top, bottom, columns.begin, columns.end);
    }
    return columns;
  }

  // In place, the band's columns to compose filled in dst. Aside, the band's
  // rows of dst, as far as the fill leaves them, then the fill; filled whole,
  // the scratch holds the fill already.
  void StartBand(Pixel* band, int top, int bottom, Span columns) const {
    if (inPlace_) {
      const auto n = static_cast<std::size_t>(columns.end - columns.begin);
      if (n == static_cast<std::size_t>(width_)) {
        raster::StringFill(band, static_cast<std::size_t>(bottom - top) * width_, fill_);
        return;
      }
      for (int y = top; y < bottom; ++y) raster::StringFill(Row(y) + columns.begin, n, fill_);
      return;
    }
    if (filledWhole_) return;
    const bool wholeRows = fillXs_.begin == 0 && fillXs_.end == width_;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * sizeof(Pixel);
    for (int y = top; y < bottom; ++y) {
      Pixel* row = band + static_cast<std::size_t>(y - top) * width_;
      const bool filled = !fillXs_.Empty() && fillYs_.Contains(y);
      if (!filled || !wholeRows) std::memcpy(row, Row(y), rowBytes);
      if (filled) raster::FillRow(row + fillXs_.begin, fillXs_.end - fillXs_.begin, fill_);
    }
  }

  // Streams the band's composed columns to dst (composed aside), filling them
  // again in a frame filled whole. What was written is marked once, as one
  // rectangle, so it goes to the screen as one.
  void EndBand(Pixel* band, int top, int bottom, Span columns) {
    const PixelRect r = {static_cast<int>(columns.begin), top, static_cast<int>(columns.end),
                         bottom};
    written_ = Union(written_, r);
    if (inPlace_) return;
    const auto rows = static_cast<std::size_t>(bottom - top);
    if (columns.begin == 0 && columns.end == width_) {
      StreamOut(Row(top), band, rows * width_);
      return;
    }
    const auto n = static_cast<std::size_t>(columns.end - columns.begin);
    for (int y = top; y < bottom; ++y) {
      const std::size_t at = static_cast<std::size_t>(y - top) * width_ + columns.begin;
      StreamOut(Row(y) + columns.begin, band + at, n);
    }
  }

  // Streams n composed pixels of the scratch to dst; in a frame filled whole
  // they are filled again as they go, while in the cache, so the next band
  // starts from the fill (the refill).
  void StreamOut(Pixel* to, Pixel* from, std::size_t n) const {
    if (filledWhole_) {
      raster::StreamPixelsAndFill(to, from, n, fill_);
    } else {
      raster::StreamPixels(to, from, n);
    }
  }

  void RememberWhatIsLeft() {
    FrameLeft& left = bands_.left;
    left.stamp = filledWhole_ ? dst_.WriteStamp() : 0;
    left.fill = fill_;
    left.cover.swap(bands_.cover);
  }

  // Asks for the cache lines of the src rows piece e reads: the pieces of a
  // band read src far apart, where no hardware prefetch follows.
  void Prefetch(std::uint32_t e) const {
    const Piece& p = bands_.pieces[e];
    const PlacedSquare& s = bands_.squares[p.square];
    const int top = p.band * bands_.rows;
    const int rows = std::min(s.bottom, top + bands_.rows) - std::max(s.top, top);
    const char* in = reinterpret_cast<const char*>(
        in_ + s.srcOffset + static_cast<std::size_t>(p.srcRow - s.srcTop) * s.srcStride);
    const std::size_t bytes = static_cast<std::size_t>(s.width) * sizeof(Pixel);
    for (int y = 0; y < rows; ++y, in += s.srcStride * sizeof(Pixel)) {
      for (std::size_t b = 0; b < bytes; b += kCacheLineBytes) __builtin_prefetch(in + b);
      __builtin_prefetch(in + bytes - 1);
    }
  }

  template <Rop kRop>
  void DrawInBand(const PlacedSquare& s, Pixel* band, int top, int bottom) const {
    const int from = std::max(s.top, top), to = std::min(s.bottom, bottom);
    const Pixel* in = in_ + s.srcOffset + static_cast<std::size_t>(from - s.top) * s.srcStride;
    Pixel* out = band + static_cast<std::size_t>(from - top) * width_ + s.left;
    const std::size_t width = static_cast<std::size_t>(s.width);
    for (int y = from; y < to; ++y, out += width_, in += s.srcStride) {
      raster::PutRow<kRop>(out, in, width);
    }
  }

  Surface& dst_;
  IconSquaresScratch& bands_;
  const int width_, height_;
  const Pixel* const in_;
  const Pixel fill_;
  const Span fillXs_, fillYs_;
  const bool filledWhole_, sinceLeft_, inPlace_;
  Pixel* const out_;
  PixelRect written_;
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
  IconSquaresScratch& bands = ThisThreadsIconSquaresScratch();
  const SquareSource source(src, frame);
  CutIntoPieces(dst, source, frame, bands);
  if (frame.rop == Rop::SRCPAINT) OrderBySourceRow(source, bands);
  SortIntoBands(bands);
  IconSquaresPass pass(dst, source, frame, bands);
  if (frame.rop == Rop::SRCCOPY) {
    pass.Run<Rop::SRCCOPY>();
  } else {
    pass.Run<Rop::SRCPAINT>();
  }
}
