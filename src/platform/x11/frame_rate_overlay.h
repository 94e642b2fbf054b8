// -fps: the frames a second the display shows and the share of one core the
// program takes, as every hack shows them, in a small block at the bottom
// left of the display's box, put over its image after each refresh that
// touched the block and whenever the figures change (once a second).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/text_face.h"
#include "platform/raster/surface.h"
#include "platform/x11/ximage_pixel_store.h"
#include "platform/x11/xlib.h"

class FrameRateOverlay {
 public:
  FrameRateOverlay(const ImageFormat& format, int dpi);

  // After a refresh of the box at `image` (window pixels) that presented
  // `presented` (image pixels): counts a frame and puts the block again where
  // it must.
  void AfterRefresh(Drawable target, GC gc, const Rect& image,
                    const std::vector<PixelRect>& presented);
  // After an exposure put `exposed` (window pixels) of the box at `image` again.
  void AfterExposure(Drawable target, GC gc, const Rect& image, const Rect& exposed);

 private:
  // The block's place in the window for the box at `image`.
  Rect BlockIn(const Rect& image) const;
  void DrawFigures();
  void Put(Drawable target, GC gc, const Rect& image);

  std::unique_ptr<TextFace> face_;
  XImagePixelStore* store_;  // owned by block_
  Surface block_;
  std::string text_;
  int frames_ = 0;
  std::uint64_t periodStart_ = 0;  // the steady and the process clock at the period's start, µs
  std::uint64_t cpuStart_ = 0;
};
