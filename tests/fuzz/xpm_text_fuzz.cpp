// Fuzzes the reading of XPM text: the input is the file. Whatever it holds,
// text that is read keeps the promises gdk_pixbuf_new_from_xpm_data relies
// on: a header it reads as four or six numbers, of the size and counts
// allowed, then as many strings as the header promises, each row long
// enough, none cut short by a NUL; and reading it again gives the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>

#include "fuzz_check.h"
#include "platform/x11/icon_file_limits.h"
#include "platform/x11/xpm_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const std::optional<XpmText> xpm = ReadXpmText(input);
  if (!xpm) return 0;
  FUZZ_CHECK(LooksXpm(input));
  FUZZ_CHECK(ImageSizeAllowed(xpm->width, xpm->height));
  FUZZ_CHECK(xpm->colors >= 1 && xpm->colors <= kMaxXpmColors);
  FUZZ_CHECK(xpm->charsPerPixel >= 1 && xpm->charsPerPixel <= kMaxXpmCharsPerPixel);
  const std::size_t strings = 1 + static_cast<std::size_t>(xpm->colors) + xpm->height;
  FUZZ_CHECK(xpm->strings.size() == strings);
  std::size_t chars = 0;
  for (std::size_t i = 0; i < strings; ++i) {
    const std::string& string = xpm->strings[i];
    FUZZ_CHECK(std::strlen(string.c_str()) == string.size());
    if (i > static_cast<std::size_t>(xpm->colors)) {
      FUZZ_CHECK(string.size() >= static_cast<std::size_t>(xpm->width) * xpm->charsPerPixel);
    }
    chars += string.size();
  }
  FUZZ_CHECK(chars <= size);
  int w = 0, h = 0, colors = 0, cpp = 0, xHot = 0, yHot = 0;
  const int items = std::sscanf(xpm->strings[0].c_str(), "%d %d %d %d %d %d", &w, &h, &colors, &cpp,
                                &xHot, &yHot);
  FUZZ_CHECK(items == 4 || items == 6);
  FUZZ_CHECK(w == xpm->width && h == xpm->height && colors == xpm->colors &&
             cpp == xpm->charsPerPixel);
  const std::vector<const char*> pointers = XpmData(*xpm);
  FUZZ_CHECK(pointers.size() == strings + 1 && pointers.back() == nullptr);
  const std::optional<XpmText> again = ReadXpmText(input);
  FUZZ_CHECK(again && again->strings == xpm->strings);
  return 0;
}
