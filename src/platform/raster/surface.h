// A drawing surface: a top-down 32-bit pixel image (0x00RRGGBB per pixel, the
// layout of a 32-bit DIB) with a background colour and a stretch mode. Every
// picture box of the program is one; the blits below (and the frame shapes
// drawn as they would draw) are the only way pixels move between them, on
// every platform.
//
// Fast paths. Each gives the pixels and the reported calls of the plain path;
// each is the function (or class) named in its row, defined in the file beside
// it (under src/platform/), and the lines under the row say when it is taken
// and what it spares. "mark" is what proves a skip right ("-": nothing is
// skipped on trust); "check" is the skip_check.h function that the sanitizer
// build (PIKRIM_CHECK_SKIPS) runs there against the pixels, or none.
// tools/fast_path_table.py, which ./test runs, keeps the names and checks true.
//
// name                 | file                         | mark              | check
// IsWholeRowsCopy      | raster/blit.cpp              | -                 | none
//   Whole rows in one block: a SRCCOPY over whole rows of two images of one
//   width moves them with one memmove, not row by row.
// CopyShortRow         | raster/pixel_rows.h          | -                 | none
//   Short rows: a copied row of kShortRow pixels or fewer moves in blocks of
//   eight in place, where a call into the C library costs more than the copy.
// IsWholeImageCopy     | raster/blit.cpp              | -                 | none
//   A whole image: a SRCCOPY BitBlt of all of one image onto another of its
//   size is TakeWholeImageOf, without clipping; the two become twins.
// CopyWrittenSinceTwin | raster/surface.cpp           | twin, sinceTwin_  | CheckSkippedCopy
//   Twin copies: a whole copy between twins (KnownEqualTo) copies only the
//   rectangles either was written in since they were made equal.
// FillWholeUnlessPlain | raster/surface.cpp           | plain flag        | CheckSkippedFill
//   Plain fills skipped: a fill of the whole image (FillRect, a plain copy)
//   writes nothing where IsPlain says the image holds that pixel already.
// CopyPlainAsFill      | raster/surface.cpp           | plain flag of src | CheckCopiedAsFill
//   A plain image copied as a fill: CopyFrom, or a whole copy between images
//   that are no twins, of a plain image fills with its pixel instead.
// FillStreamedIfLarge  | raster/surface.cpp           | -                 | none
//   Streamed fills: a whole fill of 4 MB or more is stored past the caches,
//   sparing the reads of lines about to be overwritten.
// DrawStagedRows       | raster/blit.cpp              | stagedRow         | none
//   Staged stretch rows: a stretch that merges no pixels stretches each
//   source row once and puts it whole on every destination row it serves.
// DrawOneByOne         | compositors/icon_squares.cpp | -                 | none
//   Icon squares one by one, the way back from the fast paths: where dst is
//   src, squares read what earlier ones wrote, so the calls are made.
// IconSquaresPass      | compositors/icon_squares.cpp | -                 | none
//   Banded icon squares: any other frame is composed band by band in a
//   scratch block that stays in cache, then streamed out: dst is written
//   once and never read.
// HeldSquaresServing   | compositors/icon_squares.cpp | write stamp (src) | none
//   Held squares: a frame that the held squares serve (HeldSquares::Serve:
//   taken from src for these squares, size and rop, src unwritten since)
//   reads them, in order, instead of src. (PIKRIM_CHECK_HOLDS stops a
//   snapshot hold's frame that they cannot serve; nothing compares pixels.)
// OrderBySourceRow     | compositors/icon_squares.cpp | -                 | none
//   ORs along src: a frame of ORs takes its pieces by the src row they start
//   at, as ORs over the fill give the same pixels in any order.
// ColumnsToCompose     | compositors/icon_squares.cpp | write stamp (dst) | CheckSkippedBandFill
//   Since the last frame: a frame filled whole after one with the same fill,
//   dst unwritten since (FrameLeft::Holds), composes each band only within
//   its squares' columns and the last frame's.
// StreamOut            | compositors/icon_squares.cpp | scratchFill       | none
//   Refill: in a frame filled whole, streaming a band out fills the scratch
//   again for the next band; a scratch left holding the fill is not filled.
// LinesApartPass       | compositors/lines_apart.cpp  | -                 | none
//   Lines apart: a frame of one-pixel lines from another surface is drawn row
//   by row in one pass, not as its thousands of strips.
// ColumnsCoverFill     | compositors/lines_apart.cpp  | -                 | none
//   Covered fill: a row of a lines-apart frame where columns of both parities
//   reach over the whole fill is not filled first.
//
// Per-thread scratch, each declared by its accessor in the header of the code
// that uses it (every thread_local of src/ is one of these):
// type                 | file                         | accessor
// StretchScratch       | raster/blit.cpp              | ThisThreadsStretchScratch
//   StretchBlt's runs of both axes, source copy and staged row (surface.h).
// IconSquaresScratch   | compositors/icon_squares.cpp | ThisThreadsIconSquaresScratch
//   DrawIconSquares' pieces, bands, band scratch and last frame (frame_shapes.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/raster/image_view.h"
#include "platform/raster/pixel.h"
#include "platform/raster/written_area.h"

enum class StretchMode { BLACKONWHITE, COLORONCOLOR };
// Which of the two blits drew: Copy is BitBlt, Stretch is StretchBlt.
enum class BlitKind { Copy, Stretch };

// Where a surface's pixels live. The default is plain memory; on Windows a DIB
// section, so system drawing calls can draw into the same pixels.
class PixelStore {
 public:
  virtual ~PixelStore() = default;
  // Gives zeroed storage for w x h pixels (row stride w); the old storage is freed.
  virtual Pixel* Allocate(int w, int h) = 0;
  // The system's handle for drawing into the pixels (on Windows the memory
  // device context holding the DIB section); 0 for plain memory.
  virtual std::uintptr_t NativeContext() const { return 0; }
};

std::unique_ptr<PixelStore> MakeMemoryPixelStore();

class Surface;

// Told of every drawing operation on a surface (for the frame trace).
class DrawObserver {
 public:
  virtual ~DrawObserver() = default;
  virtual void OnBlit(BlitKind kind, std::string_view src, int sx, int sy, int sw, int sh, int dx,
                      int dy, int dw, int dh, Rop rop) = 0;
  virtual void OnFill(int x1, int y1, int x2, int y2, ColorRef color) = 0;
};

class Surface {
 public:
  explicit Surface(std::string name = {},
                   std::unique_ptr<PixelStore> store = MakeMemoryPixelStore());
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // For code that reads pixels directly; reading marks nothing.
  const Pixel* Pixels() const { return pixels_; }
  // For code that writes pixels directly: the whole image counts as written.
  Pixel* WritablePixels() {
    MarkAllWritten();
    return pixels_;
  }
  // For a drawing step that writes only within r (cut to the image).
  Pixel* PixelsToWriteIn(const PixelRect& r) {
    MarkWritten(r);
    return pixels_;
  }
  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // The pixels as a check reads them.
  ImageView View() const { return {name_, pixels_, width_, height_}; }
  // The pixel store's handle for the system's drawing calls (see PixelStore).
  std::uintptr_t NativeContext() const { return store_->NativeContext(); }

  // Gives the surface a new size (negative counts as 0), cleared to the background.
  void Resize(int w, int h);
  ColorRef BackColor() const { return backColor_; }
  // Stores the colour and clears the whole image to it.
  void SetBackColor(ColorRef color);
  void Clear();
  // Fills the rectangle between the corners (x1, y1) and (x2, y2), both
  // corners included, in either order; clipped to the image.
  void FillRect(int x1, int y1, int x2, int y2, ColorRef color);
  // Makes this image an exact copy of src's whole image (size included).
  void CopyFrom(const Surface& src);

  StretchMode GetStretchMode() const { return stretchMode_; }
  void SetStretchMode(StretchMode m) { stretchMode_ = m; }
  void SetObserver(DrawObserver* o) { observer_ = o; }
  DrawObserver* Observer() const { return observer_; }

  // Makes this image equal to src's of the same size. After such a copy the
  // two are known equal, so the next whole copy between them copies only
  // where either was written since (a frame's restore and commit).
  void TakeWholeImageOf(const Surface& src);
  // Where the image was written since it was last presented on screen.
  const WrittenArea& Unpresented() const { return unpresented_; }
  void MarkPresented() { unpresented_.Clear(); }
  // Whether every pixel is known to hold `pixel` (after a clear, a fill of
  // the whole image or a whole copy of such an image, until the next write).
  bool IsPlain(Pixel pixel) const { return plain_ && plainPixel_ == pixel; }
  // Changes with every marked write into the pixels and is never the same for
  // two surfaces: a drawing step that knows what it left in a surface can
  // tell whether anything wrote there since.
  std::uint64_t WriteStamp() const { return writeStamp_; }

 private:
  // Every write into the pixels is marked, so whole copies and presenting know
  // where the image changed.
  void MarkWritten(const PixelRect& r);
  void MarkAllWritten();
  void CopyRect(const Surface& src, const PixelRect& r);
  // Makes every pixel `pixel`; nothing to do when the image is known to be so.
  void FillWholeUnlessPlain(Pixel pixel);
  // Makes this image a copy of src's, which is plain, by filling it: half the
  // memory traffic of a copy.
  void CopyPlainAsFill(const Surface& src);
  // Whether src and this image are twins, each last made equal to the other
  // by a whole copy, of one size, with neither written whole since.
  bool KnownEqualTo(const Surface& src) const;
  // The whole copy between twins: only the rectangles either was written in since.
  void CopyWrittenSinceTwin(const Surface& src);

  std::string name_;
  std::unique_ptr<PixelStore> store_;
  Pixel* pixels_ = nullptr;
  int width_ = 0, height_ = 0;
  ColorRef backColor_ = 0;
  StretchMode stretchMode_ = StretchMode::BLACKONWHITE;
  DrawObserver* observer_ = nullptr;
  // The surface this one was last made equal to by a whole copy (either way),
  // and where this one was written since; only compared, never followed.
  // Mutable: a copy's source learns it equals its destination.
  mutable const Surface* twin_ = nullptr;
  mutable WrittenArea sinceTwin_;
  WrittenArea unpresented_;
  bool plain_ = false;
  Pixel plainPixel_ = 0;
  std::uint64_t writeStamp_;
};

// GDI's BitBlt: w x h pixels from src (sx, sy) to dst (dx, dy), clipped
// against both surfaces; pixels whose source lies outside src keep their
// value. A negative w or h counts the rectangle back from its origin
// (x + w + 1 .. x) without mirroring. src may be dst: overlap behaves as if
// the source were read first.
void BitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
            Rop rop);

// GDI's StretchBlt, nearest neighbour, in dst's stretch mode (BLACKONWHITE
// ANDs the pixels it merges, COLORONCOLOR drops them). Negative extents
// mirror as in GDI, the negative side counted back from its origin; a zero
// extent draws nothing; equal extents are a BitBlt.
void StretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy,
                int sw, int sh, Rop rop);

// StretchBlt's scratch: the runs of both axes, the copy of the source of a
// stretch within one surface and the staged row, kept so that a run of
// stretches allocates once. One per thread, so that threads stretching at once
// share none of it.
struct StretchScratch;
StretchScratch& ThisThreadsStretchScratch();
