// Surface members and the plain-memory pixel store.
#include "platform/raster/surface.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "platform/raster/blit_axis.h"
#include "platform/raster/pixel_rows.h"
#include "platform/raster/skip_check.h"

namespace {

// An image this large outgrows the caches: filling it whole bypasses them,
// which spares reading every line in before it is overwritten.
constexpr std::size_t kStreamedFillBytes = 4 * 1024 * 1024;

// Pixels in a plain heap block. An empty image still gets one pixel, so a
// surface always has valid storage.
class MemoryPixelStore final : public PixelStore {
 public:
  Pixel* Allocate(int w, int h) override {
    // Both factors are widened before multiplying, so the product is not formed in int.
    const std::size_t count =
        std::max<std::size_t>(1, static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    pixels_ = std::make_unique<Pixel[]>(count);
    return pixels_.get();
  }

 private:
  std::unique_ptr<Pixel[]> pixels_;
};

// w x h pixels must be countable in memory (on a 32-bit build size_t is small).
void CheckPixelCount(int w, int h) {
  // Callers pass sizes of 0 or more, and the product of two such ints fits in 64 bits. With a
  // 32-bit size_t the limit is 1073741823 pixels, so 40000 x 40000 throws here instead of wrapping
  // to a small block.
  const std::uint64_t count = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
  if (count > std::numeric_limits<std::size_t>::max() / sizeof(Pixel)) throw std::bad_alloc();
}

std::size_t PixelCount(int w, int h) {
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

// pixels[0 .. count - 1] = pixel; an image as large as kStreamedFillBytes or
// more is filled past the caches.
void FillStreamedIfLarge(Pixel* pixels, std::size_t count, Pixel pixel) {
  // 1024 x 1024 pixels are exactly 4 MB and are streamed; 1024 x 768 are 3 MB and take the plain
  // fill.
  if (count * sizeof(Pixel) >= kStreamedFillBytes) {
    raster::StreamFill(pixels, count, pixel);
    // Streamed stores are weakly ordered; the fence puts them before any store that follows.
    raster::EndStreaming();
  } else {
    std::fill_n(pixels, count, pixel);
  }
}

// A stamp no surface has had before.
std::uint64_t NewWriteStamp() {
  static std::atomic<std::uint64_t> last{0};
  // The first stamp is 1. Relaxed order is enough, since only uniqueness matters and no other data
  // is published through the counter.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

std::unique_ptr<PixelStore> MakeMemoryPixelStore() { return std::make_unique<MemoryPixelStore>(); }

Surface::Surface(std::string name, std::unique_ptr<PixelStore> store)
    : name_(std::move(name)), store_(std::move(store)), writeStamp_(NewWriteStamp()) {
  // Even at size 0 x 0 the store is asked for a block, so pixels_ comes from the store from the
  // start.
  pixels_ = store_->Allocate(0, 0);
}

void Surface::Resize(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w != width_ || h != height_) {
    // The check comes before the allocation and the new size is stored after it, so a throw from
    // either leaves the old size in place.
    CheckPixelCount(w, h);
    pixels_ = store_->Allocate(w, h);
    width_ = w;
    height_ = h;
  }
  Clear();
}

void Surface::SetBackColor(ColorRef color) {
  backColor_ = color;
  Clear();
}

void Surface::Clear() {
  // Dropping the flag forces a real fill. After Resize it would still describe the old block, and
  // the fill could be skipped over new pixels.
  plain_ = false;
  FillWholeUnlessPlain(PixelFromColorRef(backColor_));
}

void Surface::FillWholeUnlessPlain(Pixel pixel) {
  if (IsPlain(pixel)) {
    if constexpr (raster::kCheckSkips) raster::CheckSkippedFill(View(), pixel);
    return;
  }
  // Marking resets plain_, so the flag may be set only afterwards.
  MarkAllWritten();
  FillStreamedIfLarge(pixels_, PixelCount(width_, height_), pixel);
  plain_ = true;
  plainPixel_ = pixel;
}

void Surface::FillRect(int x1, int y1, int x2, int y2, ColorRef color) {
  // The observer gets the corners as given, before clipping, even when nothing ends up drawn.
  if (observer_) [[unlikely]] {
    observer_->OnFill(x1, y1, x2, y2, color);
  }
  const raster::Span xs = raster::Between(x1, x2, width_), ys = raster::Between(y1, y2, height_);
  if (xs.Empty() || ys.Empty()) return;
  const Pixel pixel = PixelFromColorRef(color);
  // Tested after clipping, so a rectangle reaching past every edge counts as a whole fill too and
  // may be skipped.
  if (xs.begin == 0 && ys.begin == 0 && xs.end == width_ && ys.end == height_) {
    FillWholeUnlessPlain(pixel);
    return;
  }
  MarkWritten({static_cast<int>(xs.begin), static_cast<int>(ys.begin), static_cast<int>(xs.end),
               static_cast<int>(ys.end)});
  for (std::int64_t y = ys.begin; y < ys.end; ++y) {
    std::fill_n(pixels_ + static_cast<std::size_t>(y) * width_ + xs.begin, xs.end - xs.begin,
                pixel);
  }
}

void Surface::CopyFrom(const Surface& src) {
  if (&src == this) return;
  if (src.width_ != width_ || src.height_ != height_) {
    pixels_ = store_->Allocate(src.width_, src.height_);
    width_ = src.width_;
    height_ = src.height_;
    // The flag described the old block; left set, it could make the fill below skip the new one.
    plain_ = false;
  }
  if (src.plain_) {
    CopyPlainAsFill(src);
    return;
  }
  MarkAllWritten();
  std::memcpy(pixels_, src.pixels_, PixelCount(width_, height_) * sizeof(Pixel));
}

void Surface::CopyPlainAsFill(const Surface& src) {
  if constexpr (raster::kCheckSkips) raster::CheckCopiedAsFill(src.View(), src.plainPixel_);
  FillWholeUnlessPlain(src.plainPixel_);
}

void Surface::MarkWritten(const PixelRect& r) {
  writeStamp_ = NewWriteStamp();
  plain_ = false;
  // Without a twin there is nothing to compare with later, so only the presenting record grows.
  if (twin_) sinceTwin_.Add(r, width_, height_);
  unpresented_.Add(r, width_, height_);
}

void Surface::MarkAllWritten() {
  writeStamp_ = NewWriteStamp();
  plain_ = false;
  // A full record makes KnownEqualTo fail, so the next whole copy goes through CopyFrom.
  sinceTwin_.SetAll();
  unpresented_.SetAll();
}

// Uses one offset for both images, so they must have the same width and r must lie inside both. It
// leaves sinceTwin_ alone, which its caller may be iterating, and plain_ too; TakeWholeImageOf
// settles both afterwards.
void Surface::CopyRect(const Surface& src, const PixelRect& r) {
  const std::size_t width = static_cast<std::size_t>(r.right - r.left);
  for (int y = r.top; y < r.bottom; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * width_ + r.left;
    raster::CopyRow(pixels_ + at, src.pixels_ + at, width);
  }
  writeStamp_ = NewWriteStamp();
  unpresented_.Add(r, width_, height_);
}

bool Surface::KnownEqualTo(const Surface& src) const {
  // Both pointers must agree: if A was paired with B and then takes C, B still points to A but A
  // points to C, so A and B no longer count as twins.
  return twin_ == &src && src.twin_ == this && !sinceTwin_.All() && !src.sinceTwin_.All() &&
         src.width_ == width_ && src.height_ == height_;
}

void Surface::CopyWrittenSinceTwin(const Surface& src) {
  // Where this image was written, src's pixels undo the change; where src was written, they bring
  // the news. Anything outside both lists is still equal from the last whole copy.
  for (const PixelRect& r : sinceTwin_) CopyRect(src, r);
  for (const PixelRect& r : src.sinceTwin_) CopyRect(src, r);
  if constexpr (raster::kCheckSkips) raster::CheckSkippedCopy(View(), src.View());
}

void Surface::TakeWholeImageOf(const Surface& src) {
  if (&src == this) return;
  if (KnownEqualTo(src)) {
    CopyWrittenSinceTwin(src);
  } else {
    CopyFrom(src);
  }
  // The pairing and the clearing must follow the copy, since CopyFrom may mark this whole image as
  // written. Clearing both records makes this moment the new starting point for the pair.
  twin_ = &src;
  sinceTwin_.Clear();
  src.twin_ = this;
  src.sinceTwin_.Clear();
  // Equal pixels mean equal plainness; the twin path has not updated the flag itself.
  plain_ = src.plain_;
  plainPixel_ = src.plainPixel_;
}
