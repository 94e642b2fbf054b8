#include "platform/x11/pixbuf_decode.h"

#include <algorithm>
#include <vector>

#include "platform/x11/icon_file_limits.h"

namespace {

struct Sizing {
  DecodeSize size;
  bool sizeOnly = false;
  bool sized = false;    // the loader told a size
  bool stopped = false;  // and was told to decode nothing
};

// The largest size with the shape of w x h that fits the box, each side
// rounded to nearest and at least 1.
void FitBox(int& w, int& h, const DecodeSize& box) {
  const double boxW = box.boxW, boxH = box.boxH;
  if (h * boxW > w * boxH) {
    w = static_cast<int>(0.5 + w * boxH / h);
    h = box.boxH;
  } else {
    h = static_cast<int>(0.5 + h * boxW / w);
    w = box.boxW;
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
}

void OnSizePrepared(GdkPixbufLoader* loader, int w, int h, gpointer data) {
  Sizing& sizing = *static_cast<Sizing*>(data);
  sizing.sized = w > 0 && h > 0;
  const bool boxed = sizing.size.boxW > 0 && sizing.size.boxH > 0;
  if (sizing.sized && boxed) FitBox(w, h, sizing.size);
  if (sizing.sizeOnly || !ImageSizeAllowed(w, h)) {
    sizing.stopped = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
  } else if (boxed) {
    gdk_pixbuf_loader_set_size(loader, w, h);
  }
}

// Feeds the bytes piece by piece to a loader of `format`, no further once it
// was stopped (a loader goes on through what it was given: a PNG's
// compressed rows, were they handed over whole), and closes it, also after a
// failed write. Its image, when it made one whole.
GObjectPtr<GdkPixbuf> Load(std::span<const std::uint8_t> bytes, const char* format,
                           Sizing& sizing) {
  constexpr std::size_t kPieceBytes = 4096;
  GError* error = nullptr;
  const GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(format, &error));
  if (!loader) {
    g_error_free(error);
    return nullptr;
  }
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(OnSizePrepared), &sizing);
  bool written = true;
  for (std::size_t at = 0; written && !sizing.stopped && at < bytes.size(); at += kPieceBytes) {
    const std::span<const std::uint8_t> piece =
        bytes.subspan(at).first(std::min(kPieceBytes, bytes.size() - at));
    written = gdk_pixbuf_loader_write(loader.get(), piece.data(), piece.size(), &error);
  }
  const GErrorPtr writeError(error);
  error = nullptr;
  const bool closed = gdk_pixbuf_loader_close(loader.get(), &error);
  const GErrorPtr closeError(error);
  GdkPixbuf* image = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!written || !closed || !image || sizing.stopped) return nullptr;
  return GObjectPtr<GdkPixbuf>(GDK_PIXBUF(g_object_ref(image)));
}

}  // namespace

GObjectPtr<GdkPixbuf> DecodeImageBytes(std::span<const std::uint8_t> bytes, const char* format,
                                       DecodeSize size) {
  Sizing sizing{size};
  return Load(bytes, format, sizing);
}

bool ReadsImageSize(std::span<const std::uint8_t> bytes, const char* format) {
  Sizing sizing{{}, true};
  Load(bytes, format, sizing);
  return sizing.sized;
}

GObjectPtr<GdkPixbuf> DecodeXpmText(const XpmText& text) {
  std::vector<const char*> data = XpmData(text);
  return GObjectPtr<GdkPixbuf>(gdk_pixbuf_new_from_xpm_data(data.data()));
}
