#include "platform/x11/pixbuf_drawing.h"

#include <algorithm>
#include <cstdint>

#include "platform/x11/blend.h"
#include "platform/x11/gobject_ptr.h"

namespace {

void Composite(const GdkPixbuf& image, Surface& target, int left, int top) {
  const int w = gdk_pixbuf_get_width(&image), h = gdk_pixbuf_get_height(&image);
  const int channels = gdk_pixbuf_get_n_channels(&image);
  const int stride = gdk_pixbuf_get_rowstride(&image);
  const bool hasAlpha = gdk_pixbuf_get_has_alpha(&image);
  const guint8* rows = gdk_pixbuf_read_pixels(&image);
  const PixelRect area{left, top, left + w, top + h};
  Pixel* out = target.PixelsToWriteIn(area);
  for (int y = 0; y < h; ++y) {
    const guint8* in = rows + static_cast<std::size_t>(y) * stride;
    Pixel* row = out + static_cast<std::size_t>(top + y) * target.Width() + left;
    for (int x = 0; x < w; ++x, in += channels) {
      const Pixel source = (in[0] << 16) | (in[1] << 8) | in[2];
      row[x] = BlendPixel(source, row[x], hasAlpha ? in[3] : 255);
    }
  }
}

}  // namespace

FittedSize FitInto(int w, int h, int boxW, int boxH) {
  if (w <= 0 || h <= 0 || boxW <= 0 || boxH <= 0) return {0, 0};
  // The side that limits takes the box's length; the other is rounded to nearest.
  const std::int64_t hAtBoxW = static_cast<std::int64_t>(h) * boxW;  // h * boxW / w, times w
  const std::int64_t wAtBoxH = static_cast<std::int64_t>(w) * boxH;  // w * boxH / h, times h
  if (wAtBoxH >= hAtBoxW) {
    return {boxW, static_cast<int>(std::max<std::int64_t>(1, (2 * hAtBoxW + w) / (2 * w)))};
  }
  return {static_cast<int>(std::max<std::int64_t>(1, (2 * wAtBoxH + h) / (2 * h))), boxH};
}

bool DrawPixbufFitted(const GdkPixbuf& image, Surface& target) {
  const int w = gdk_pixbuf_get_width(&image), h = gdk_pixbuf_get_height(&image);
  const FittedSize size = FitInto(w, h, target.Width(), target.Height());
  if (size.width == 0) return false;
  const int left = (target.Width() - size.width) / 2, top = (target.Height() - size.height) / 2;
  if (size.width == w && size.height == h) {
    Composite(image, target, left, top);
    return true;
  }
  const GdkInterpType interp = size.width > w ? GDK_INTERP_NEAREST : GDK_INTERP_BILINEAR;
  const GObjectPtr<GdkPixbuf> scaled(
      gdk_pixbuf_scale_simple(&image, size.width, size.height, interp));
  if (!scaled) return false;
  Composite(*scaled, target, left, top);
  return true;
}
