// Icon images as icon files and executables hold them, for the tests.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline void Put(Bytes& bytes, std::uint32_t value, int count) {
  for (int b = 0; b < count; ++b) bytes.push_back((value >> (8 * b)) & 0xFF);
}

// A 32-bit bitmap of one colour (bottom-up BGRA rows under a header of doubled
// height), then its mask: clear, or with the left half of every row set
// (transparent where there is no alpha). rgba is 0xRRGGBBAA.
inline Bytes BitmapImage(int edge, std::uint32_t rgba, bool leftHalfMasked = false) {
  Bytes bytes;
  for (std::uint32_t v : {40, edge, 2 * edge}) Put(bytes, v, 4);
  Put(bytes, 1, 2);
  Put(bytes, 32, 2);
  for (int i = 0; i < 6; ++i) Put(bytes, 0, 4);
  const std::uint32_t bgra = ((rgba >> 8) & 0xFF) | (((rgba >> 16) & 0xFF) << 8) |
                             ((rgba >> 24) << 16) | ((rgba & 0xFF) << 24);
  for (int i = 0; i < edge * edge; ++i) Put(bytes, bgra, 4);
  const int maskStride = (edge + 31) / 32 * 4;
  for (int y = 0; y < edge; ++y) {
    for (int byte = 0; byte < maskStride; ++byte) {
      std::uint8_t bits = 0;
      for (int x = byte * 8; x < byte * 8 + 8; ++x) {
        if (leftHalfMasked && x < edge / 2) bits |= 0x80 >> (x % 8);
      }
      bytes.push_back(bits);
    }
  }
  return bytes;
}
