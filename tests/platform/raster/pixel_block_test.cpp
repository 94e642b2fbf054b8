#include "platform/raster/pixel_block.h"

#include <gtest/gtest.h>

#include <algorithm>

// Every allocation gives zeroed pixels, also where the last one was written.
TEST(PixelBlock, AllocatesZeroedPixelsInPlaceOfTheLast) {
  PixelBlock block;
  EXPECT_EQ(block.Size(), 0u);
  for (const std::size_t n : {std::size_t{1}, std::size_t{700000}, std::size_t{3}}) {
    block.Allocate(n);
    ASSERT_EQ(block.Size(), n);
    EXPECT_TRUE(std::all_of(block.Data(), block.Data() + n, [](Pixel p) { return p == 0; })) << n;
    std::fill_n(block.Data(), n, Pixel{0xABCDEF});
  }
  block.Allocate(0);
  EXPECT_EQ(block.Size(), 0u);
  EXPECT_EQ(block.Data(), nullptr);
}
