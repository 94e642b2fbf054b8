#include "platform/x11/pixbuf_icon_source.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/icon_directory.h"
#include "platform/pe_icons/executable_icons.h"
#include "platform/x11/gobject_ptr.h"
#include "platform/x11/icon_file_image.h"
#include "platform/x11/pixbuf_drawing.h"
#include "platform/x11/pread_file_bytes.h"

namespace {

// Larger files are not read, nor larger raster images decoded: no icon needs
// so much, and a stray huge file must not fill the memory.
constexpr std::uintmax_t kMaxIconFileBytes = 16 << 20;
constexpr int kMaxImageEdge = 4096;

// The first `count` bytes of the file, fewer when it is shorter; none when it
// cannot be read.
std::optional<Bytes> ReadStart(const std::string& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes bytes(count);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// The whole file; none when it cannot be read or is larger than the limit.
std::optional<Bytes> ReadWhole(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxIconFileBytes) return std::nullopt;
  std::optional<Bytes> bytes = ReadStart(path, static_cast<std::size_t>(size));
  if (bytes && bytes->size() != size) return std::nullopt;
  return bytes;
}

// An icon file and an executable are told by their headers, whatever their
// names (as the shell tells them); the other kinds by gdk-pixbuf's loaders.
ImageKind KindOf(const std::string& path) {
  const auto start = ReadStart(path, IconDirectoryBytes(1, IconDirectoryKind::File));
  if (!start || start->empty()) return ImageKind::None;
  if (!IconImageEdges(*start, IconDirectoryKind::File).empty()) return ImageKind::IconFile;
  if (LooksExecutable(*start)) return ImageKind::Executable;
  int w = 0, h = 0;
  GdkPixbufFormat* format = gdk_pixbuf_get_file_info(path.c_str(), &w, &h);
  if (!format) return ImageKind::None;
  gchar* name = gdk_pixbuf_format_get_name(format);
  ImageKind kind = ImageKind::None;
  if (std::strcmp(name, "svg") == 0) kind = ImageKind::Scalable;
  const bool raster = std::strcmp(name, "png") == 0 || std::strcmp(name, "xpm") == 0;
  if (raster && w <= kMaxImageEdge && h <= kMaxImageEdge) kind = ImageKind::Raster;
  g_free(name);
  return kind;
}

// Takes the result of a load: the image, if any, and the error, which is
// dropped (a file that does not decode is simply not drawn).
GObjectPtr<GdkPixbuf> Decoded(GdkPixbuf* image, GError* error) {
  const GErrorPtr dropped(error);
  return GObjectPtr<GdkPixbuf>(image);
}

// Decodes bytes held in memory with the loader of the named format.
GObjectPtr<GdkPixbuf> DecodeBytes(const Bytes& bytes, const char* format) {
  GError* error = nullptr;
  const GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(format, &error));
  if (!loader) return Decoded(nullptr, error);
  const bool written = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), &error);
  GErrorPtr writeError(error);
  error = nullptr;
  // A loader is always closed, also after a failed write.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), &error);
  GdkPixbuf* image = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!written || !closed || !image) return Decoded(nullptr, error);
  return Decoded(GDK_PIXBUF(g_object_ref(image)), error);
}

GObjectPtr<GdkPixbuf> DecodeIconFile(const std::optional<Bytes>& file, int wanted) {
  if (!file) return nullptr;
  const std::optional<IconFileImage> image = IconFileImageFor(*file, wanted);
  if (!image) return nullptr;
  return DecodeBytes(image->bytes, image->isPng ? "png" : "ico");
}

GObjectPtr<GdkPixbuf> LoadExecutableIcon(const std::string& path, int index, int wanted) {
  PreadFileBytes file(path);
  return DecodeIconFile(ExecutableIconFile(file, index, wanted), wanted);
}

GObjectPtr<GdkPixbuf> LoadImage(const std::string& path, ImageKind kind, int index,
                                const Surface& target) {
  const int wanted = std::min(target.Width(), target.Height());
  if (kind == ImageKind::Executable) return LoadExecutableIcon(path, index, wanted);
  if (index != 0) return nullptr;
  GError* error = nullptr;
  switch (kind) {
    case ImageKind::IconFile:
      return DecodeIconFile(ReadWhole(path), wanted);
    case ImageKind::Raster:
      // Read whole, not through a loader fed piece by piece, which takes a cut-off PNG as whole.
      return Decoded(gdk_pixbuf_new_from_file(path.c_str(), &error), error);
    case ImageKind::Scalable:
      return Decoded(gdk_pixbuf_new_from_file_at_scale(path.c_str(), target.Width(),
                                                       target.Height(), TRUE, &error),
                     error);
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
    PreadFileBytes bytes(path);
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
  fitted_.Keep(path, index, w, h, std::move(fitted));
  return drawn;
}

bool PixbufIconSource::DrawIconFile(const std::string& path, Surface& target) {
  return DrawIcon(path, 0, target);
}
