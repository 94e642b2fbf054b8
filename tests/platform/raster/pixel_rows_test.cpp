#include "platform/raster/pixel_rows.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "platform/raster/surface.h"
#include "platform/raster/surface_test_util.h"

namespace {

// Every start alignment within a 16-byte block and lengths around the vector
// width: the streamed stores write exactly the n pixels, nothing beside them,
// and a refilling stream leaves the value in the source's place.
TEST(StreamedRows, WriteExactlyTheirPixelsAtAnyAlignment) {
  constexpr Pixel kUntouched = 0xDEADBEEF, kValue = 0x00123456;
  for (std::size_t offset = 0; offset < 4; ++offset) {
    for (std::size_t n = 0; n <= 11; ++n) {
      std::vector<Pixel> src(n);
      std::iota(src.begin(), src.end(), Pixel{1});
      std::vector<Pixel> copied(offset + n + 4, kUntouched), filled = copied, refilledTo = copied;
      raster::StreamPixels(copied.data() + offset, src.data(), n);
      raster::StreamFill(filled.data() + offset, n, kValue);
      std::vector<Pixel> refilled = src;
      raster::StreamPixelsAndFill(refilledTo.data() + offset, refilled.data(), n, kValue);
      raster::EndStreaming();

      std::vector<Pixel> expectedCopy(offset + n + 4, kUntouched), expectedFill = expectedCopy;
      std::copy(src.begin(), src.end(), expectedCopy.begin() + offset);
      std::fill_n(expectedFill.begin() + offset, n, kValue);
      const std::string at = "offset " + std::to_string(offset) + ", n " + std::to_string(n);
      EXPECT_EQ(copied, expectedCopy) << at;
      EXPECT_EQ(filled, expectedFill) << at;
      // Streamed out, the source holds the value in their place.
      EXPECT_EQ(refilledTo, expectedCopy) << at;
      EXPECT_EQ(refilled, std::vector<Pixel>(n, kValue)) << at;
    }
  }
}

// An image beyond the caches is filled past them: still every pixel, and a
// fill of the whole image after a partial write repaints all of it.
TEST(StreamedRows, WholeFillOfALargeImageCoversEveryPixel) {
  SizedSurface s(1283, 1031);
  s.FillRect(0, 0, 1282, 1030, 0x00ABCDEF);
  EXPECT_EQ(PixelsOf(s), std::vector<Pixel>(1283u * 1031u, PixelFromColorRef(0x00ABCDEF)));
  s.FillRect(5, 5, 9, 9, 0x00000001);
  s.FillRect(0, 0, 1282, 1030, 0x00ABCDEF);
  EXPECT_EQ(PixelsOf(s), std::vector<Pixel>(1283u * 1031u, PixelFromColorRef(0x00ABCDEF)));
}

}  // namespace
