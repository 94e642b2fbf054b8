// Text of the X11 program's windows: a face found through fontconfig,
// rasterised by FreeType into a surface.
#pragma once

#include <memory>
#include <string_view>

#include "platform/host.h"
#include "platform/raster/surface.h"

class TextFace {
 public:
  // The face for `font` at `dpi` pixels per inch: the named face where the
  // system has it, else fontconfig's nearest, one for Japanese text when the
  // font asks for Shift-JIS. None when no face can be opened.
  static std::unique_ptr<TextFace> Find(const FontSpec& font, int dpi);
  ~TextFace();
  TextFace(const TextFace&) = delete;
  TextFace& operator=(const TextFace&) = delete;

  int PixelSize() const { return pixelSize_; }
  int LineHeight() const;
  // The width of text as one line.
  int LineWidth(std::string_view text) const;
  // Draws UTF-8 text in `color` from the top left of box, clipped to it. With
  // `wrap`, a line that would pass the box's right edge breaks after its last
  // blank, or before the character that passes when it has none; "\n" always
  // breaks. Marks the part of box within the surface as written.
  void Draw(Surface& target, const PixelRect& box, std::string_view text, ColorRef color,
            bool wrap) const;

 private:
  struct Impl;
  TextFace(std::unique_ptr<Impl> impl, int pixelSize);
  std::unique_ptr<Impl> impl_;
  int pixelSize_;
};
