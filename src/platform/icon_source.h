// The shell's icon extraction as the feed and the scan use it. Paths are UTF-8.
#pragma once

#include <string>

#include "platform/raster/surface.h"

class IconSource {
 public:
  virtual ~IconSource() = default;
  // How many icons the file holds (extraction with index -1); 0 or less when
  // it holds none or cannot be read.
  virtual int CountIcons(const std::string& path) = 0;
  // Extracts icon `index` and draws it over the whole of target (a square),
  // masked over what is there, then destroys it: from the icon's image of
  // target's size where it has one, else from the nearest larger one (the
  // largest when none is larger). False when nothing could be drawn.
  virtual bool DrawIcon(const std::string& path, int index, Surface& target) = 0;
  // Loads an icon file and draws its icon as DrawIcon does. False when it
  // cannot be loaded.
  virtual bool DrawIconFile(const std::string& path, Surface& target) = 0;
};
