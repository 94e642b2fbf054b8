/*
 * Scales a pixbuf to the largest size of its shape that fits a surface and blends it there,
 * centred. DrawPixbufFitted runs the whole path: FittedImage sizes and scales, DrawCentred places,
 * Composite blends the pixels. FittedImage and DrawCentred also work apart, so one scaled image
 * can be drawn repeatedly.
 */
#include "platform/x11/pixbuf_drawing.h"

#include <algorithm>
#include <cstdint>

#include "platform/linux/blend.h"
#include "platform/x11/gobject_ptr.h"

namespace {

// Nothing is clipped: the image must lie wholly within the target.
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
    // `out` is indexed from the surface's first pixel, not from the area's corner. Source rows
    // advance by stride, which may exceed w * channels.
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
  // Comparing cross products avoids division, and 64 bits keep them from overflowing. 100 x 50
  // into 32 x 32 gives 3200 >= 1600, so the width limits and the height is (3200 + 100) / 200 =
  // 16. The minimum of 1 keeps a very thin image visible.
  if (wAtBoxH >= hAtBoxW) {
    return {boxW, static_cast<int>(std::max<std::int64_t>(1, (2 * hAtBoxW + w) / (2 * w)))};
  }
  return {static_cast<int>(std::max<std::int64_t>(1, (2 * wAtBoxH + h) / (2 * h))), boxH};
}

GObjectPtr<GdkPixbuf> FittedImage(const GdkPixbuf& image, int boxW, int boxH) {
  const int w = gdk_pixbuf_get_width(&image), h = gdk_pixbuf_get_height(&image);
  const FittedSize size = FitInto(w, h, boxW, boxH);
  if (size.width == 0) return nullptr;
  if (size.width == w && size.height == h) {
    // An image that already fits is shared through a new reference, not copied, so writing to the
    // result would change the original.
    return GObjectPtr<GdkPixbuf>(GDK_PIXBUF(g_object_ref(const_cast<GdkPixbuf*>(&image))));
  }
  // Enlarging repeats whole pixels and keeps edges sharp; shrinking averages neighbours.
  const GdkInterpType interp = size.width > w ? GDK_INTERP_NEAREST : GDK_INTERP_BILINEAR;
  return GObjectPtr<GdkPixbuf>(gdk_pixbuf_scale_simple(&image, size.width, size.height, interp));
}

void DrawCentred(const GdkPixbuf& fitted, Surface& target) {
  // An odd remainder goes to the right and bottom: 25 in 32 leaves 3 before and 4 after.
  const int left = (target.Width() - gdk_pixbuf_get_width(&fitted)) / 2;
  const int top = (target.Height() - gdk_pixbuf_get_height(&fitted)) / 2;
  Composite(fitted, target, left, top);
}

bool DrawPixbufFitted(const GdkPixbuf& image, Surface& target) {
  const GObjectPtr<GdkPixbuf> fitted = FittedImage(image, target.Width(), target.Height());
  // False for an empty image or target or a failed scaling, with the target untouched.
  if (!fitted) return false;
  DrawCentred(*fitted, target);
  return true;
}
