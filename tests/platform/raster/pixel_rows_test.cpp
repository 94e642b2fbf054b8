#include "platform/raster/pixel_rows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

#include "platform/raster/surface.h"
#include "platform/raster/surface_test_util.h"

namespace {

constexpr Pixel kUntouched = 0xDEADBEEF;

// Pixel i holds `tag` and bit i alone, so a pixel read after it was ORed
// over, or taken from the wrong row, shows.
std::vector<Pixel> OneBitEach(std::size_t n, Pixel tag) {
  std::vector<Pixel> pixels(n);
  for (std::size_t i = 0; i < n; ++i) pixels[i] = tag | (Pixel{1} << i);
  return pixels;
}

// Within one row, the OR reads every source pixel before writing over it,
// whichever way and however far the rows overlap, and writes only its n pixels.
TEST(OrRowOverlapping, ReadsEverySourcePixelBeforeWritingIt) {
  constexpr std::ptrdiff_t kBase = 4;
  for (std::ptrdiff_t shift = -3; shift <= 3; ++shift) {
    for (std::size_t n = 0; n <= 10; ++n) {
      std::vector<Pixel> row = OneBitEach(n + 2 * kBase, 0);
      std::vector<Pixel> expected = row;
      for (std::size_t i = 0; i < n; ++i) expected[kBase + shift + i] |= row[kBase + i];
      raster::OrRowOverlapping(row.data() + kBase + shift, row.data() + kBase, n);
      EXPECT_EQ(row, expected) << "shift " << shift << ", n " << n;
    }
  }
}

// A fill writes exactly its n pixels, none for n = 0, in the blocks of eight
// and in the pixels left after them.
TEST(FillRow, WritesExactlyItsPixels) {
  constexpr Pixel kValue = 0x00123456;
  for (const std::size_t n : {0u, 1u, 7u, 8u, 9u, 15u, 17u}) {
    std::vector<Pixel> row(n + 2, kUntouched);
    raster::FillRow(row.data() + 1, n, kValue);
    std::vector<Pixel> expected(n + 2, kValue);
    expected.front() = expected.back() = kUntouched;
    EXPECT_EQ(row, expected) << "n " << n;
  }
}

// Pixels from..to - 1 of two rows, even ones from one and odd ones from the
// other, at every parity of both ends (the pairs merged as 64-bit words); with
// one row only, its parity alone. Nothing outside them is written.
TEST(InterleavedRows, TakeEachPixelFromTheRowOfItsParity) {
  constexpr int kWidth = 16;
  const std::vector<Pixel> even = OneBitEach(kWidth, 0x10000000),
                           odd = OneBitEach(kWidth, 0x20000000);
  for (int from = 0; from <= 3; ++from) {
    for (int to = from; to <= from + 11 && to <= kWidth; ++to) {
      std::vector<Pixel> both(kWidth, kUntouched), evenOnly(kWidth, kUntouched);
      std::vector<Pixel> expectedBoth = both, expectedEven = both;
      raster::InterleaveRows(both.data(), even.data(), odd.data(), from, to);
      raster::CopyEveryOtherPixel(evenOnly.data(), even.data(), from + (from & 1), to);
      for (int x = from; x < to; ++x) {
        expectedBoth[x] = x % 2 ? odd[x] : even[x];
        if (x % 2 == 0) expectedEven[x] = even[x];
      }
      const std::string at = "from " + std::to_string(from) + ", to " + std::to_string(to);
      EXPECT_EQ(both, expectedBoth) << at;
      EXPECT_EQ(evenOnly, expectedEven) << at;
    }
  }
}

// Every start alignment within a 16-byte block and lengths around the vector
// width: the streamed stores write exactly the n pixels, nothing beside them,
// and a refilling stream leaves the value in the source's place.
TEST(StreamedRows, WriteExactlyTheirPixelsAtAnyAlignment) {
  constexpr Pixel kValue = 0x00123456;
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
