// Icons of Linux icon themes and pixmaps through gdk-pixbuf: every PNG, SVG,
// XPM and icon file (.ico) holds one icon, drawn at the target's size (an SVG
// rendered at that size, an icon file from its image of the nearest size).
// A Windows executable holds the icons of its resources, each drawn as an
// icon file of its image of the nearest size.
#pragma once

#include <string>

#include "platform/icon_source.h"

enum class ImageKind { None, IconFile, Raster, Scalable, Executable };

class PixbufIconSource final : public IconSource {
 public:
  // An executable's icon groups; 1 for a file of one of the four image kinds
  // whose header reads; else 0.
  int CountIcons(const std::string& path) override;
  // Icon 0 is an image file's image; a file that does not decode draws nothing.
  bool DrawIcon(const std::string& path, int index, Surface& target) override;
  bool DrawIconFile(const std::string& path, Surface& target) override;

 private:
  struct CountedFile {
    std::string path;
    ImageKind kind = ImageKind::None;
    int count = 0;
  };

  ImageKind KindToDraw(const std::string& path) const;

  CountedFile counted_;  // the file last counted
};
