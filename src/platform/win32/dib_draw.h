// The one way GDI draws into a surface's DIB section: a scope that gives the
// device context to draw with and, at its end, hands the drawn area back to
// the raster. GDI may set the fourth byte of a pixel (DrawIcon of an icon with
// an alpha channel writes the icon's alpha there); the area gets 0x00RRGGBB
// pixels again and counts as written, so whole copies and presenting see it.
#pragma once

#include "platform/raster/surface.h"
#include "platform/win32/windows_api.h"

class DibDraw {
 public:
  // GDI will draw only within `area` of the target (cut to the image here).
  DibDraw(Surface& target, const PixelRect& area);
  // GDI may draw anywhere in the target.
  explicit DibDraw(Surface& target);
  DibDraw(const DibDraw&) = delete;
  DibDraw& operator=(const DibDraw&) = delete;
  ~DibDraw();

  // Null when the target's pixels are not in a DIB section: nothing to draw into.
  HDC Dc() const { return dc_; }

 private:
  Surface& target_;
  PixelRect area_;
  HDC dc_;
};
