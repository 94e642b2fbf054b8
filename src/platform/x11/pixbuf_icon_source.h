// Icons of Linux icon themes and pixmaps through gdk-pixbuf: every PNG, SVG,
// XPM and icon file (.ico) holds one icon, drawn at the target's size (an SVG
// rendered at that size, an icon file from its image of the nearest size).
// A Windows executable holds the icons of its resources, each drawn as an
// icon file of its image of the nearest size.
//
// Every file is outside input: only a regular file is read, of at most its
// kind's size (icon_file_limits.h), every image's size is checked before its
// pixels are decoded, every decoder gets bytes read here (no loader opens a
// file), and an SVG is rendered in a child process with a time budget.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/icon_source.h"
#include "platform/x11/fitted_icon_cache.h"

enum class ImageKind { None, IconFile, Png, Xpm, Scalable, Executable };

class PixbufIconSource final : public IconSource {
 public:
  // An executable's icon groups; 1 for a file of one of the four image kinds
  // whose header reads; else 0.
  int CountIcons(const std::string& path) override;
  // Icon 0 is an image file's image; a file that does not decode draws nothing.
  // A file's kind, count and fitted images are kept: it is not read again,
  // nor tried again when it could not be drawn.
  bool DrawIcon(const std::string& path, int index, Surface& target) override;
  bool DrawIconFile(const std::string& path, Surface& target) override;

 private:
  struct CountedFile {
    ImageKind kind = ImageKind::None;
    int count = 0;
  };
  static constexpr std::size_t kMostCountedFiles = 16384;
  static constexpr std::size_t kMostImageBytes = 4 << 20;

  const CountedFile& Counted(const std::string& path);

  std::unordered_map<std::string, CountedFile> counted_;
  FittedIconCache fitted_{kMostImageBytes};
};
