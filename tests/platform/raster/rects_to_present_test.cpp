// What a picture box's refresh puts on the screen, on every host.
#include "platform/raster/rects_to_present.h"

#include <gtest/gtest.h>

#include <vector>

using Rects = std::vector<PixelRect>;

TEST(RectsToPresent, OnlyTheRectanglesWrittenSinceTheLastRefresh) {
  WrittenArea written;
  EXPECT_EQ(RectsToPresent(written, 988, 760), Rects{});
  written.Add({10, 20, 42, 52}, 988, 760);
  written.Add({900, 700, 988, 760}, 988, 760);
  EXPECT_EQ(RectsToPresent(written, 988, 760), (Rects{{10, 20, 42, 52}, {900, 700, 988, 760}}));
}

TEST(RectsToPresent, TheWholeImageOnceEverythingCounts) {
  WrittenArea written;
  written.SetAll();
  EXPECT_EQ(RectsToPresent(written, 320, 240), (Rects{{0, 0, 320, 240}}));
}

// A box resized smaller since the rectangles were written, or with no pixels at all.
TEST(RectsToPresent, RectanglesAreCutToTheImageAndEmptyOnesDropped) {
  WrittenArea written;
  written.Add({0, 0, 100, 100}, 1024, 768);
  written.Add({200, 200, 300, 300}, 1024, 768);
  EXPECT_EQ(RectsToPresent(written, 50, 80), (Rects{{0, 0, 50, 80}}));
  written.SetAll();
  EXPECT_EQ(RectsToPresent(written, 0, 0), Rects{});
}
