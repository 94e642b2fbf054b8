// The sanitizer build's check of skipped drawing (built there only): a write
// into a surface's pixels that bypassed the marks stops the next whole copy or
// fill that skips pixels, or copy made as a fill, on the word of those marks.
#include <gtest/gtest.h>

#include "platform/raster/surface.h"
#include "surface_test_util.h"

#ifdef PIKRIM_CHECK_SKIPS
namespace {

constexpr int kW = 16, kH = 8;

// What a system drawing call outside DibDraw would do: a write the surface
// does not hear of.
void WriteUnmarked(const Surface& s, int x, int y, Pixel p) {
  const_cast<Pixel*>(s.Pixels())[y * s.Width() + x] = p;
}

class SkipCheckDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  SizedSurface display{kW, kH, "Display"}, dummy{kW, kH, "Pic_Dummy"};
};

TEST_F(SkipCheckDeathTest, AnUnmarkedWriteStopsTheNextWholeCopyBetweenEqualSurfaces) {
  FillWith(dummy, [](int x, int y) { return static_cast<Pixel>(x + 100 * y); });
  BitBlt(display, 0, 0, kW, kH, dummy, 0, 0, Rop::SRCCOPY);  // now known equal
  BitBlt(display, 2, 2, 3, 3, dummy, 9, 1, Rop::SRCCOPY);    // a marked write
  WriteUnmarked(dummy, 11, 6, 0x123456);
  EXPECT_DEATH(BitBlt(display, 0, 0, kW, kH, dummy, 0, 0, Rop::SRCCOPY),
               "whole copy of \"Pic_Dummy\" onto \"Display\".*\\(11, 6\\) differs "
               "\\(123456, 000263\\)");
}

TEST_F(SkipCheckDeathTest, AnUnmarkedWriteStopsTheNextFillOfAPlainImage) {
  display.FillRect(0, 0, kW - 1, kH - 1, 0x00FF0000);  // plain blue
  WriteUnmarked(display, 3, 5, 0x123456);
  EXPECT_DEATH(display.FillRect(0, 0, kW - 1, kH - 1, 0x00FF0000),
               "\"Display\" was known to hold 0000FF everywhere, yet \\(3, 5\\) holds 123456");
}

TEST_F(SkipCheckDeathTest, AnUnmarkedWriteStopsTheNextCopyOfAPlainImage) {
  dummy.FillRect(0, 0, kW - 1, kH - 1, 0x00FF0000);  // plain blue, copied as a fill
  WriteUnmarked(dummy, 7, 2, 0x123456);
  EXPECT_DEATH(display.CopyFrom(dummy),
               "copy as a fill: \"Pic_Dummy\" was known to hold 0000FF everywhere, yet "
               "\\(7, 2\\) holds 123456");
}

}  // namespace
#endif
