#include "apps/render/png_writer.h"

#include <png.h>

#include <cstddef>
#include <vector>

namespace {

// The surface's 0x00RRGGBB pixels as the R, G, B bytes of a PNG row, top row first.
std::vector<png_byte> RgbBytes(const Surface& image) {
  const std::size_t count = static_cast<std::size_t>(image.Width()) * image.Height();
  const Pixel* pixels = image.Pixels();
  std::vector<png_byte> bytes;
  bytes.reserve(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    bytes.push_back(static_cast<png_byte>(pixels[i] >> 16));
    bytes.push_back(static_cast<png_byte>(pixels[i] >> 8));
    bytes.push_back(static_cast<png_byte>(pixels[i]));
  }
  return bytes;
}

}  // namespace

bool WritePng(const std::string& path, const Surface& image) {
  if (image.Width() <= 0 || image.Height() <= 0) return false;  // a PNG cannot be empty
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.Width());
  png.height = static_cast<png_uint_32>(image.Height());
  png.format = PNG_FORMAT_RGB;
  png.flags = PNG_IMAGE_FLAG_FAST;  // frames are looked at and compared: speed over size
  const std::vector<png_byte> rows = RgbBytes(image);
  const bool written = png_image_write_to_file(&png, path.c_str(), 0, rows.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}
