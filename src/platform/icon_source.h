// The shell's icon extraction as the feed and the scan use it. Paths are UTF-8.
#pragma once

#include <string>

#include "platform/surface.h"

class IconSource {
 public:
  virtual ~IconSource() = default;
  // How many icons the file holds (extraction with index -1); 0 or less when
  // it holds none or cannot be read.
  virtual int CountIcons(const std::string& path) = 0;
  // Extracts icon `index`, draws it at (0, 0) of target masked over what is
  // there, and destroys it. False when nothing could be drawn.
  virtual bool DrawIcon(const std::string& path, int index, Surface& target) = 0;
  // Loads an icon file as a picture (its 32 x 32 image where it has several)
  // and draws it at (0, 0) over what is there. False when it cannot be loaded.
  virtual bool DrawIconFile(const std::string& path, Surface& target) = 0;
};
