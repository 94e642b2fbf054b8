#include "platform/x11/pixbuf_icon_source.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/icon_directory.h"
#include "platform/pe_icons/executable_icons.h"
#include "platform/x11/gobject_ptr.h"
#include "platform/x11/icon_file_image.h"
#include "platform/x11/icon_file_limits.h"
#include "platform/x11/pixbuf_decode.h"
#include "platform/x11/pixbuf_drawing.h"
#include "platform/x11/png_header.h"
#include "platform/x11/pread_file_bytes.h"
#include "platform/x11/svg_rendering.h"
#include "platform/x11/xpm_text.h"

namespace {

// Enough of a file's start to tell its kind: an icon file's first entry, a
// PNG's header chunk.
constexpr std::size_t kStartBytes = 64;

std::uint64_t MaxBytesOf(ImageKind kind) {
  switch (kind) {
    case ImageKind::IconFile:
      return kMaxIconFileBytes;
    case ImageKind::Png:
      return kMaxPngBytes;
    case ImageKind::Xpm:
      return kMaxXpmBytes;
    case ImageKind::Scalable:
      return kMaxSvgBytes;
    case ImageKind::Executable:
      return kMaxExecutableBytes;
    case ImageKind::None:
      break;
  }
  return 0;
}

// An icon file and an executable are told by their headers, whatever their
// names (as the shell tells them), a PNG and an XPM by their signatures; any
// other file may be an SVG, which has none.
ImageKind KindOfStart(std::span<const std::uint8_t> start) {
  if (!IconImageEdges(start, IconDirectoryKind::File).empty()) return ImageKind::IconFile;
  if (LooksExecutable(start)) return ImageKind::Executable;
  if (LooksPng(start)) return ImageKind::Png;
  if (LooksXpm(start)) return ImageKind::Xpm;
  return ImageKind::Scalable;
}

bool PngSizeAllowed(std::span<const std::uint8_t> start) {
  const std::optional<PngSize> size = PngHeaderSize(start);
  return size && ImageSizeAllowed(size->width, size->height);
}

// The kind of a file that holds an icon of it, None for any other; a file
// over its kind's size is not read beyond its start.
ImageKind KindOf(const std::string& path) {
  PreadFileBytes file(path, kMaxExecutableBytes);
  const std::optional<Bytes> start = file.ReadStart(kStartBytes);
  if (!start || start->empty()) return ImageKind::None;
  const ImageKind kind = KindOfStart(*start);
  if (file.Size() > MaxBytesOf(kind)) return ImageKind::None;
  switch (kind) {
    case ImageKind::Png:
      return PngSizeAllowed(*start) ? kind : ImageKind::None;
    case ImageKind::Xpm: {
      const std::optional<Bytes> text = file.ReadWhole();
      return text && ReadXpmText(*text) ? kind : ImageKind::None;
    }
    case ImageKind::Scalable: {
      const std::optional<Bytes> svg = file.ReadWhole();
      return svg && IsSvgImage(*svg) ? kind : ImageKind::None;
    }
    case ImageKind::IconFile:
    case ImageKind::Executable:
    case ImageKind::None:
      break;
  }
  return kind;
}

GObjectPtr<GdkPixbuf> DecodePng(std::span<const std::uint8_t> png) {
  return PngIsWhole(png) ? DecodeImageBytes(png, "png") : nullptr;
}

GObjectPtr<GdkPixbuf> DecodeXpm(std::span<const std::uint8_t> bytes) {
  const std::optional<XpmText> text = ReadXpmText(bytes);
  return text ? DecodeXpmText(*text) : nullptr;
}

GObjectPtr<GdkPixbuf> DecodeIconFile(std::span<const std::uint8_t> file, int wanted) {
  const std::optional<IconFileImage> image = IconFileImageFor(file, wanted);
  if (!image) return nullptr;
  return image->isPng ? DecodePng(image->bytes) : DecodeImageBytes(image->bytes, "ico");
}

// The reader's window bounds what is read of the program; the icon file it
// gives is held to an icon file's cap before any of it is decoded.
GObjectPtr<GdkPixbuf> LoadExecutableIcon(const std::string& path, int index, int wanted) {
  PreadFileBytes file(path, kMaxExecutableBytes);
  const std::optional<Bytes> icon = ExecutableIconFile(file, index, wanted);
  if (!icon || icon->size() > kMaxIconFileBytes) return nullptr;
  return DecodeIconFile(*icon, wanted);
}

GObjectPtr<GdkPixbuf> LoadImage(const std::string& path, ImageKind kind, int index,
                                const Surface& target) {
  const int wanted = std::min(target.Width(), target.Height());
  if (kind == ImageKind::Executable) return LoadExecutableIcon(path, index, wanted);
  if (index != 0 || kind == ImageKind::None) return nullptr;
  PreadFileBytes file(path, MaxBytesOf(kind));
  const std::optional<Bytes> bytes = file.ReadWhole();
  if (!bytes) return nullptr;
  switch (kind) {
    case ImageKind::IconFile:
      return DecodeIconFile(*bytes, wanted);
    case ImageKind::Png:
      return DecodePng(*bytes);
    case ImageKind::Xpm:
      return DecodeXpm(*bytes);
    case ImageKind::Scalable:
      return RenderSvg(*bytes, target.Width(), target.Height());
    case ImageKind::None:
    case ImageKind::Executable:
      break;
  }
  return nullptr;
}

}  // namespace

int PixbufIconSource::CountIcons(const std::string& path) { return Counted(path).count; }

const PixbufIconSource::CountedFile& PixbufIconSource::Counted(const std::string& path) {
  if (const auto found = counted_.find(path); found != counted_.end()) return found->second;
  if (counted_.size() >= kMostCountedFiles) counted_.clear();
  CountedFile file{KindOf(path), 0};
  if (file.kind == ImageKind::Executable) {
    PreadFileBytes bytes(path, kMaxExecutableBytes);
    file.count = CountExecutableIcons(bytes);
  } else {
    file.count = file.kind == ImageKind::None ? 0 : 1;
  }
  return counted_.emplace(path, file).first->second;
}

bool PixbufIconSource::DrawIcon(const std::string& path, int index, Surface& target) {
  const int w = target.Width(), h = target.Height();
  if (w <= 0 || h <= 0) return false;
  if (const std::optional<const GdkPixbuf*> kept = fitted_.Find(path, index, w, h)) {
    if (!*kept) return false;
    DrawCentred(**kept, target);
    return true;
  }
  const GObjectPtr<GdkPixbuf> image = LoadImage(path, Counted(path).kind, index, target);
  GObjectPtr<GdkPixbuf> fitted = image ? FittedImage(*image, w, h) : nullptr;
  const bool drawn = fitted != nullptr;
  if (drawn) DrawCentred(*fitted, target);
  // What could not be drawn is kept too (a broken file, an SVG over its
  // budget), so it is not read or rendered again at this size.
  fitted_.Keep(path, index, w, h, std::move(fitted));
  return drawn;
}

bool PixbufIconSource::DrawIconFile(const std::string& path, Surface& target) {
  return DrawIcon(path, 0, target);
}
