/*
 * Counts refreshes and, once at least a second has passed, turns the count and the process's CPU
 * time into two lines of text drawn on an off-screen block. AfterRefresh drives this: it renews
 * text_ and the block's pixels, then copies the block over the image if the figures changed or the
 * refresh painted beneath it. AfterExposure only copies the block again. Both do nothing to the
 * window while text_ is empty, which it is until the first period has ended.
 */
#include "platform/x11/frame_rate_overlay.h"

#include <time.h>

#include <algorithm>
#include <cstdio>

namespace {

// The program's text face, small, as hacks show their figures.
const FontSpec kFiguresFont{"ＭＳ Ｐゴシック", 10, true};
constexpr std::uint64_t kPeriodMicros = 1000000;
constexpr int kPadding = 4;

std::uint64_t ClockMicros(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<std::uint64_t>(t.tv_sec) * 1000000 +
         static_cast<std::uint64_t>(t.tv_nsec) / 1000;
}

// Edges are half-open, so rectangles that merely touch do not overlap: one ending at x = 10 and
// one starting there share no pixel.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// store_ is set before block_ takes ownership of it, following the members' declaration order;
// swapping them would hand block_ an unset pointer.
FrameRateOverlay::FrameRateOverlay(const ImageFormat& format, int dpi)
    : face_(TextFace::Find(kFiguresFont, dpi)),
      store_(new XImagePixelStore(format)),
      block_("FrameRate", std::unique_ptr<PixelStore>(store_)) {}

// Cut to the image's size, so the block never reaches outside a box smaller than itself.
Rect FrameRateOverlay::BlockIn(const Rect& image) const {
  const int w = std::min(block_.Width(), image.Width());
  const int h = std::min(block_.Height(), image.Height());
  return {image.left, image.bottom - h, image.left + w, image.bottom};
}

// White figures on black, two lines.
void FrameRateOverlay::DrawFigures() {
  if (!face_) return;
  const std::size_t newline = text_.find('\n');
  const int lineWidth = std::max(face_->LineWidth(text_.substr(0, newline)),
                                 face_->LineWidth(text_.substr(newline + 1)));
  block_.Resize(lineWidth + 2 * kPadding, 2 * face_->LineHeight() + 2 * kPadding);
  block_.SetBackColor(0);
  face_->Draw(block_, {kPadding, kPadding, block_.Width() - kPadding, block_.Height() - kPadding},
              text_, 0x00FFFFFF, false);
}

void FrameRateOverlay::Put(Drawable target, GC gc, const Rect& image) {
  const Rect at = BlockIn(image);
  if (at.Width() <= 0 || at.Height() <= 0) return;
  // A box too low for the block shows its bottom rows: with a block 30 high and a box 20 high,
  // copying starts at row 10.
  store_->Put(target, gc, 0, block_.Height() - at.Height(), at.left, at.top, at.Width(),
              at.Height());
}

void FrameRateOverlay::AfterRefresh(Drawable target, GC gc, const Rect& image,
                                    const std::vector<PixelRect>& presented) {
  const std::uint64_t nowMicros = ClockMicros(CLOCK_MONOTONIC);
  ++frames_;
  bool changed = false;
  if (periodStart_ == 0) {
    periodStart_ = nowMicros;
    cpuStart_ = ClockMicros(CLOCK_PROCESS_CPUTIME_ID);
  } else if (nowMicros - periodStart_ >= kPeriodMicros) {
    const std::uint64_t cpu = ClockMicros(CLOCK_PROCESS_CPUTIME_ID);
    const double seconds = static_cast<double>(nowMicros - periodStart_) / 1e6;
    char text[64];
    // CPU microseconds / 1e4 / seconds is a percentage of one core: 250000 µs in 1 s gives 25.0,
    // and several busy threads can pass 100.
    std::snprintf(text, sizeof text, "FPS: %.1f\nLoad: %.1f%%", frames_ / seconds,
                  static_cast<double>(cpu - cpuStart_) / 1e4 / seconds);
    text_ = text;
    DrawFigures();
    changed = true;
    frames_ = 0;
    periodStart_ = nowMicros;
    cpuStart_ = cpu;
  }
  if (text_.empty()) return;
  const Rect at = BlockIn(image);
  const bool touched = std::any_of(presented.begin(), presented.end(), [&](const PixelRect& r) {
    // Presented rectangles are relative to the image, so they are moved by its corner into window
    // pixels before the comparison.
    return Overlaps(
        at, {image.left + r.left, image.top + r.top, image.left + r.right, image.top + r.bottom});
  });
  if (changed || touched) Put(target, gc, image);
}

void FrameRateOverlay::AfterExposure(Drawable target, GC gc, const Rect& image,
                                     const Rect& exposed) {
  if (!text_.empty() && Overlaps(BlockIn(image), exposed)) Put(target, gc, image);
}
