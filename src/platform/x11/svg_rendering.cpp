#include "platform/x11/svg_rendering.h"

#include <cstring>

#include "platform/linux/termination_signals.h"
#include "platform/x11/forked_work.h"
#include "platform/x11/icon_file_limits.h"
#include "platform/x11/pixbuf_decode.h"

namespace {

// A rendered image as the child answers it: its width, height and channels
// (3, or 4 with alpha), then its rows of 8-bit samples without padding.
struct PixelsHeader {
  std::int32_t width = 0, height = 0, channels = 0;
};

ForkedWorkLimits SvgLimits(std::size_t answerBytes) {
  ForkedWorkLimits limits;
  limits.budgetMs = kSvgBudgetMs;
  limits.maxAnswerBytes = answerBytes;
  return limits;
}

// The svg loader's module is opened by each child until SVG images prove
// common; then it is loaded into the program once, without rendering there,
// so later children find it loaded. A few SVGs cost a little time so, and
// the renderer's pages (megabytes) stay out of the program.
constexpr int kSvgChildrenBeforeLoading = 16;

void LoadSvgModuleIfCommon() {
  static int children = 0;
  if (children == kSvgChildrenBeforeLoading || ++children < kSvgChildrenBeforeLoading) return;
  const GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type("svg", nullptr));
  if (loader) gdk_pixbuf_loader_close(loader.get(), nullptr);
}

bool AnswerPixels(int answer, const GdkPixbuf& image) {
  const PixelsHeader header{gdk_pixbuf_get_width(&image), gdk_pixbuf_get_height(&image),
                            gdk_pixbuf_get_n_channels(&image)};
  if (gdk_pixbuf_get_bits_per_sample(&image) != 8) return false;
  if (!WriteAnswer(answer,
                   std::span(reinterpret_cast<const std::uint8_t*>(&header), sizeof header))) {
    return false;
  }
  const guint8* rows = gdk_pixbuf_read_pixels(&image);
  const int stride = gdk_pixbuf_get_rowstride(&image);
  const std::size_t rowBytes = static_cast<std::size_t>(header.width) * header.channels;
  for (int y = 0; y < header.height; ++y) {
    if (!WriteAnswer(answer, std::span(rows + static_cast<std::size_t>(y) * stride, rowBytes))) {
      return false;
    }
  }
  return true;
}

// The image the child's answer holds, when it is one of at most w x h.
GObjectPtr<GdkPixbuf> ImageOfAnswer(const Bytes& answer, int w, int h) {
  PixelsHeader header;
  if (answer.size() < sizeof header) return nullptr;
  std::memcpy(&header, answer.data(), sizeof header);
  const bool alpha = header.channels == 4;
  if ((!alpha && header.channels != 3) || header.width < 1 || header.height < 1 ||
      header.width > w || header.height > h) {
    return nullptr;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(header.width) * header.channels;
  if (answer.size() != sizeof header + rowBytes * header.height) return nullptr;
  GObjectPtr<GdkPixbuf> image(
      gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, header.width, header.height));
  if (!image) return nullptr;
  guint8* rows = gdk_pixbuf_get_pixels(image.get());
  const int stride = gdk_pixbuf_get_rowstride(image.get());
  for (int y = 0; y < header.height; ++y) {
    std::memcpy(rows + static_cast<std::size_t>(y) * stride,
                answer.data() + sizeof header + rowBytes * y, rowBytes);
  }
  return image;
}

}  // namespace

bool IsSvgImage(std::span<const std::uint8_t> bytes) {
  LoadSvgModuleIfCommon();
  // The child's success is the answer.
  const auto work = [bytes](int) { return ReadsImageSize(bytes, "svg"); };
  return RunForked(work, SvgLimits(0), TerminationPending).has_value();
}

GObjectPtr<GdkPixbuf> RenderSvg(std::span<const std::uint8_t> bytes, int w, int h) {
  if (!ImageSizeAllowed(w, h)) return nullptr;
  LoadSvgModuleIfCommon();
  const auto work = [bytes, w, h](int answer) {
    const GObjectPtr<GdkPixbuf> image = DecodeImageBytes(bytes, "svg", DecodeSize{w, h});
    return image && AnswerPixels(answer, *image);
  };
  const std::size_t most = sizeof(PixelsHeader) + static_cast<std::size_t>(w) * h * 4;
  const std::optional<Bytes> answer = RunForked(work, SvgLimits(most), TerminationPending);
  return answer ? ImageOfAnswer(*answer, w, h) : nullptr;
}
