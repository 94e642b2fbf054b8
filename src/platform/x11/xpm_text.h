// XPM images as the Linux icon source reads them. An XPM file is C text, an
// array of strings: a header ("width height colours chars-per-pixel"), the
// colours, then the rows of pixels. gdk-pixbuf's loader, fed the bytes of one,
// copies them into a temporary file first; so the text is read here into its
// strings, which gdk_pixbuf_new_from_xpm_data builds the image from. Only text
// whose header it takes, whose image is of an allowed size and whose strings
// hold all the header promises is read, so that call never fails on it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Whether the text starts as every XPM file does, with the comment "/* XPM */".
bool LooksXpm(std::span<const std::uint8_t> text);

struct XpmText {
  int width = 0, height = 0, colors = 0, charsPerPixel = 0;
  // The header, the colours, then the rows; strings after them are left out.
  std::vector<std::string> strings;
};

constexpr int kMaxXpmColors = 1 << 16;
constexpr int kMaxXpmCharsPerPixel = 8;

// The strings of the array that follows the first "{" of the text, comments
// skipped, up to its last row. None when the text is no XPM, a string is not
// closed or holds a NUL, the header does not read as gdk-pixbuf reads it (four
// numbers, or six with a hot spot), its numbers are out of bounds (the size
// that ImageSizeAllowed allows, 1 to kMaxXpmColors colours, 1 to
// kMaxXpmCharsPerPixel characters a pixel), strings are missing or a row is
// shorter than width x chars-per-pixel.
std::optional<XpmText> ReadXpmText(std::span<const std::uint8_t> text);

// The strings as gdk_pixbuf_new_from_xpm_data takes them, then a null; they
// point into `text`.
std::vector<const char*> XpmData(const XpmText& text);
