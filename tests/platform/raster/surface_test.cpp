/*
 * Checks how a Surface stores colours, resizes, clears, copies, fills and reports draws. Colours
 * go in as ColorRef, red in the low byte, and come out as Pixel with red and blue swapped, so
 * expected numbers differ from those passed in. Images are read back whole through PixelsOf, so a
 * stray write outside the target fails too. ExpectedFill is a slow model that the random fills are
 * held against, and RecordingObserver keeps what a surface reports so the arguments can be
 * compared afterwards.
 */
#include "platform/raster/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <new>
#include <string>
#include <vector>

#include "platform/raster/surface_test_util.h"

namespace {

TEST(SurfaceColors, ColorRefBecomesPixelOnce) {
  EXPECT_EQ(PixelFromColorRef(0x00FF0000), 0x000000FFu);  // blue
  EXPECT_EQ(PixelFromColorRef(0x000000FF), 0x00FF0000u);  // red
  EXPECT_EQ(PixelFromColorRef(0x00123456), 0x00563412u);
  EXPECT_EQ(PixelFromColorRef(0xFF123456), 0x00563412u);  // the flag byte never reaches a pixel
  EXPECT_EQ(ColorRefFromPixel(0x00563412), 0x00123456u);
}

TEST(Surface, ResizeClearsToTheBackground) {
  Surface s("box");
  s.SetBackColor(0x00FF0000);
  s.Resize(3, 2);
  EXPECT_EQ(s.Width(), 3);
  EXPECT_EQ(s.Height(), 2);
  EXPECT_EQ(PixelsOf(s), std::vector<Pixel>(6, 0x000000FFu));

  // Index 4 is x 1, y 1 in rows of three. Without this stray pixel, a Resize that returned early
  // on an unchanged size would still pass.
  s.WritablePixels()[4] = 0x123456;
  s.Resize(3, 2);  // same size: still cleared
  EXPECT_EQ(PixelsOf(s), std::vector<Pixel>(6, 0x000000FFu));
}

TEST(Surface, NegativeSizeCountsAsZero) {
  Surface s;
  s.Resize(-4, 5);
  EXPECT_EQ(s.Width(), 0);
  EXPECT_EQ(s.Height(), 5);
  s.Resize(INT_MIN, INT_MIN);
  EXPECT_EQ(s.Width(), 0);
  EXPECT_EQ(s.Height(), 0);
  // PixelsOf builds its range from this pointer even when there is nothing to read.
  EXPECT_NE(s.Pixels(), nullptr);
}

TEST(Surface, SizeBeyondMemoryThrowsAndKeepsTheImage) {
  Surface s;
  s.Resize(2, 2);
  // About 4.6e18 pixels, a product that overflows int. The throw has to come before the stored
  // size changes, or the surface would claim pixels it does not hold.
  EXPECT_THROW(s.Resize(INT_MAX, INT_MAX), std::bad_alloc);
  EXPECT_EQ(s.Width(), 2);
  EXPECT_EQ(s.Height(), 2);
}

TEST(Surface, SetBackColorStoresAndClearsAndClearReusesIt) {
  Surface s;
  s.Resize(2, 2);
  s.SetBackColor(0x00123456);
  EXPECT_EQ(s.BackColor(), 0x00123456u);
  EXPECT_EQ(PixelsOf(s), std::vector<Pixel>(4, 0x00563412u));
  // Both corners count, so this paints the one pixel at 0, 0 and gives Clear something to undo.
  s.FillRect(0, 0, 0, 0, 0x00FFFFFF);
  s.Clear();
  EXPECT_EQ(PixelsOf(s), std::vector<Pixel>(4, 0x00563412u));
}

TEST(Surface, CopyFromTakesSizeAndPixels) {
  Surface src("a"), dst("b");
  src.Resize(3, 2);
  // The value differs at each position, so a shifted or transposed copy cannot match.
  FillWith(src, [](int x, int y) { return Pixel(x * 16 + y); });
  dst.SetBackColor(0x00FF0000);
  dst.Resize(7, 7);
  dst.CopyFrom(src);
  EXPECT_EQ(dst.Width(), 3);
  EXPECT_EQ(dst.Height(), 2);
  EXPECT_EQ(PixelsOf(dst), PixelsOf(src));
  EXPECT_EQ(dst.BackColor(), 0x00FF0000u);

  // Copying onto itself must not empty the image before reading it.
  dst.CopyFrom(dst);
  EXPECT_EQ(PixelsOf(dst), PixelsOf(src));
  Surface empty;
  dst.CopyFrom(empty);
  EXPECT_EQ(dst.Width(), 0);
  EXPECT_EQ(dst.Height(), 0);
}

// The pixels FillRect must cover: both corners included, either order.
std::vector<Pixel> ExpectedFill(int w, int h, Pixel background, long long x1, long long y1,
                                long long x2, long long y2, Pixel color) {
  std::vector<Pixel> out(static_cast<std::size_t>(w) * h, background);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // The corners arrive as long long, so the model needs no clipping or overflow care of its
      // own: corners 3 and 1 cover 1 to 3.
      if (x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) &&
          y <= std::max(y1, y2)) {
        out[y * w + x] = color;
      }
    }
  }
  return out;
}

TEST(SurfaceFillRect, CoversBothCornersInEitherOrder) {
  Surface s;
  s.Resize(5, 4);
  // Columns 1 to 3 and rows 1 to 2, given from the far corner back.
  s.FillRect(3, 2, 1, 1, 0x00FF0000);
  const Pixel b = 0, F = 0x000000FF;
  EXPECT_EQ(PixelsOf(s), (std::vector<Pixel>{b, b, b, b, b,  //
                                             b, F, F, F, b,  //
                                             b, F, F, F, b,  //
                                             b, b, b, b, b}));
}

TEST(SurfaceFillRect, ClipsAtEveryEdgeAndSurvivesAnyCoordinates) {
  // Values on and just past the edges of a 6 by 5 image, and the int limits, where adding one to
  // an included corner would overflow. There are 14, the number passed to Below.
  const int values[] = {INT_MIN, INT_MIN + 1, -100000, -2, -1,     0,           1,
                        3,       5,           6,       7,  100000, INT_MAX - 1, INT_MAX};
  Surface s;
  s.Resize(6, 5);
  // The fixed seed makes a failing trial come back on the next run.
  TestRandom random(7);
  for (int trial = 0; trial < 2000; ++trial) {
    const int x1 = values[random.Below(14)], y1 = values[random.Below(14)];
    const int x2 = values[random.Below(14)], y2 = values[random.Below(14)];
    s.Clear();
    s.FillRect(x1, y1, x2, y2, 0x00ABCDEF);
    ASSERT_EQ(PixelsOf(s), ExpectedFill(6, 5, 0, x1, y1, x2, y2, 0x00EFCDAB))
        << x1 << "," << y1 << " - " << x2 << "," << y2;
  }
}

// The fields stand in OnBlit's argument order, because push_back fills them by position. The name
// is kept as a string, since a view may not outlive the call.
struct Recorded {
  BlitKind kind;
  std::string src;
  int sx, sy, sw, sh, dx, dy, dw, dh;
  Rop rop;
};

class RecordingObserver : public DrawObserver {
 public:
  void OnBlit(BlitKind kind, std::string_view src, int sx, int sy, int sw, int sh, int dx, int dy,
              int dw, int dh, Rop rop) override {
    blits.push_back({kind, std::string(src), sx, sy, sw, sh, dx, dy, dw, dh, rop});
  }
  void OnFill(int x1, int y1, int x2, int y2, ColorRef color) override {
    fills.push_back({x1, y1, x2, y2, static_cast<int>(color)});
  }
  std::vector<Recorded> blits;
  std::vector<std::vector<int>> fills;
};

TEST(SurfaceObserver, SeesEveryDrawOnceWithItsArgumentsAsGiven) {
  Surface display("Display"), icon("Pic_Null");
  display.Resize(4, 4);
  icon.Resize(2, 2);
  // Two observers, to show that a draw is reported by its destination and not by its source.
  RecordingObserver seen, seenOnSource;
  display.SetObserver(&seen);
  icon.SetObserver(&seenOnSource);

  // The source corner 5, 6 lies outside the 2 by 2 icon, yet the call is reported unclipped. A
  // copy has one size, so 3 by 4 appears for both source and destination.
  BitBlt(display, 1, 2, 3, 4, icon, 5, 6, Rop::SRCPAINT);
  StretchBlt(display, INT_MIN, -9, 0, INT_MAX, icon, 0, 0, 2, 2, Rop::SRCCOPY);
  StretchBlt(display, 0, 0, 2, 2, icon, 0, 0, 2, 2, Rop::SRCCOPY);  // unchanged size
  display.FillRect(9, 8, -7, -6, 0x00112233);
  // Not reported: the fills counted below stay at one.
  display.Clear();

  ASSERT_EQ(seen.blits.size(), 3u);
  const Recorded& a = seen.blits[0];
  EXPECT_EQ(a.kind, BlitKind::Copy);
  EXPECT_EQ(a.src, "Pic_Null");
  EXPECT_EQ((std::vector<int>{a.sx, a.sy, a.sw, a.sh, a.dx, a.dy, a.dw, a.dh}),
            (std::vector<int>{5, 6, 3, 4, 1, 2, 3, 4}));
  EXPECT_EQ(a.rop, Rop::SRCPAINT);
  const Recorded& b = seen.blits[1];
  EXPECT_EQ(b.kind, BlitKind::Stretch);
  EXPECT_EQ((std::vector<int>{b.sx, b.sy, b.sw, b.sh, b.dx, b.dy, b.dw, b.dh}),
            (std::vector<int>{0, 0, 2, 2, INT_MIN, -9, 0, INT_MAX}));
  EXPECT_EQ(seen.blits[2].kind, BlitKind::Stretch);
  ASSERT_EQ(seen.fills.size(), 1u);
  EXPECT_EQ(seen.fills[0], (std::vector<int>{9, 8, -7, -6, 0x00112233}));
  EXPECT_TRUE(seenOnSource.blits.empty());
}

}  // namespace
