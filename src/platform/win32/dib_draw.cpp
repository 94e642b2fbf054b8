/*
 * Brackets GDI drawing on a surface: construction cuts the area to the image and fetches the
 * device context; destruction flushes GDI and clears the fourth byte of the area's pixels.
 */
#include "platform/win32/dib_draw.h"

#include <algorithm>
#include <cstddef>

#include "platform/win32/dib_pixel_store.h"

namespace {

PixelRect CutToImage(const PixelRect& r, const Surface& image) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, image.Width()),
          std::min(r.bottom, image.Height())};
}

}  // namespace

DibDraw::DibDraw(Surface& target, const PixelRect& area)
    : target_(target), area_(CutToImage(area, target)), dc_(SourceDC(target)) {}

DibDraw::DibDraw(Surface& target) : DibDraw(target, {0, 0, target.Width(), target.Height()}) {}

DibDraw::~DibDraw() {
  if (!dc_ || area_.Empty()) return;
  // GDI batches its calls, so the pixels are complete only after the flush.
  GdiFlush();
  Pixel* const pixels = target_.PixelsToWriteIn(area_);
  const std::size_t stride = static_cast<std::size_t>(target_.Width());
  for (int y = area_.top; y < area_.bottom; ++y) {
    Pixel* const row = pixels + y * stride;
    for (int x = area_.left; x < area_.right; ++x) row[x] &= 0x00FFFFFFu;
  }
}
