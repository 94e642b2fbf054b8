#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/compositors/frame_shapes.h"
#include "platform/fakes/frame_log.h"
#include "platform/raster/frame_cache.h"
#include "platform/raster/recorded_ops.h"
#include "platform/raster/surface.h"
#include "platform/raster/surface_test_util.h"

namespace {

// A write into the pixels the surface does not hear of, as a system drawing
// call would make: its write stamp stays.
template <typename F>
void FillUnmarked(const Surface& s, F pixelAt) {
  Pixel* pixels = const_cast<Pixel*>(s.Pixels());
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) pixels[y * s.Width() + x] = pixelAt(x, y);
  }
}

// What DrawIconSquares must equal: the fill, then one blit per square.
void DrawSquareBySquare(Surface& dst, const Surface& src, const IconSquares& f) {
  dst.FillRect(f.x1, f.y1, f.x2, f.y2, f.color);
  for (const SquareCopy& s : f.squares) {
    if (f.blit == BlitKind::Stretch) {
      StretchBlt(dst, s.dx, s.dy, f.w, f.h, src, s.sx, s.sy, f.w, f.h, f.rop);
    } else {
      BitBlt(dst, s.dx, s.dy, f.w, f.h, src, s.sx, s.sy, f.rop);
    }
  }
}

// Stripes of 0, as around icons over black: held for ORs, squares lose
// margins on varied sides, and some squares hold nothing.
Pixel StripedSource(int x, int y) {
  return x % 11 < 3 || y % 9 < 2 ? Pixel{0} : static_cast<Pixel>(0xFE0000 | (x * 7919 + y * 977));
}

// A frame of w x h squares over the whole of a dstW x dstH image.
struct Case {
  std::string what;
  int dstW, dstH, srcW, srcH;
  int w, h;
  Rop rop;
  std::vector<SquareCopy> squares;
  BlitKind blit = BlitKind::Copy;
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // the fill; x2 -1 means the whole image
  std::function<Pixel(int, int)> source = StripedSource;
};

IconSquares FrameOf(const Case& c) {
  IconSquares f;
  f.x1 = c.x1;
  f.y1 = c.y1;
  f.x2 = c.x2 < 0 ? c.dstW - 1 : c.x2;
  f.y2 = c.y2 < 0 ? c.dstH - 1 : c.y2;
  f.color = 0x89ABCD;
  f.w = c.w;
  f.h = c.h;
  f.rop = c.rop;
  f.blit = c.blit;
  f.squares = c.squares;
  return f;
}

// Draws the case both ways on a patterned source and destination and
// compares the pixels and the reported calls.
void ExpectSameAsOneByOne(const Case& c) {
  SizedSurface src(c.srcW, c.srcH, "Pic_Copy");
  FillWith(src, c.source);
  SizedSurface expected(c.dstW, c.dstH), actual(c.dstW, c.dstH);
  FillWith(expected, [](int x, int y) { return static_cast<Pixel>(0x0100F0 | (x << 9) | y); });
  actual.CopyFrom(expected);
  OpRecorder expectedOps, actualOps;
  expected.SetObserver(&expectedOps);
  actual.SetObserver(&actualOps);

  const IconSquares frame = FrameOf(c);
  DrawSquareBySquare(expected, src, frame);
  DrawIconSquares(actual, src, frame);

  const std::string expectedOps_ = DescribeOps(expectedOps.Take());
  EXPECT_EQ(PixelsOf(actual), PixelsOf(expected)) << c.what;
  EXPECT_EQ(DescribeOps(actualOps.Take()), expectedOps_) << c.what;

  // The same squares held apart from another surface, which then loses its
  // pixels unheard: only the held squares give the picture, and the report
  // names the source it is given.
  if (c.w <= 0 || c.h <= 0) return;
  SizedSurface dummy(0, 0, "Pic_Dummy");
  dummy.CopyFrom(src);
  HeldSquares held;
  held.Take(dummy, c.squares, c.w, c.h, c.rop);
  FillUnmarked(dummy, [](int, int) { return Pixel{0x00ABCDEF}; });
  SizedSurface fromHeld(c.dstW, c.dstH);
  FillWith(fromHeld, [](int x, int y) { return static_cast<Pixel>(0x0100F0 | (x << 9) | y); });
  OpRecorder heldOps;
  fromHeld.SetObserver(&heldOps);
  IconSquares heldFrame = frame;
  heldFrame.held = &held;
  heldFrame.sourceName = "Pic_Copy";
  DrawIconSquares(fromHeld, dummy, heldFrame);
  EXPECT_EQ(PixelsOf(fromHeld), PixelsOf(expected)) << c.what << " (held)";
  EXPECT_EQ(DescribeOps(heldOps.Take()), expectedOps_) << c.what << " (held)";
}

// Cell k of a cols-wide grid of pitch p, the square at (3, 3) inside it.
SquareCopy GridSquare(int k, int cols, int p, int dx, int dy) {
  return {3 + (k % cols) * p, 3 + (k / cols) * p, dx, dy};
}

std::vector<Case> HandCases() {
  std::vector<Case> cases;
  for (const Rop rop : {Rop::SRCCOPY, Rop::SRCPAINT}) {
    const std::string r = rop == Rop::SRCCOPY ? " (SRCCOPY)" : " (SRCPAINT)";
    cases.push_back({"the grid at home" + r,
                     40,
                     30,
                     40,
                     30,
                     8,
                     8,
                     rop,
                     {GridSquare(0, 3, 12, 3, 3), GridSquare(1, 3, 12, 15, 3),
                      GridSquare(2, 3, 12, 27, 3), GridSquare(3, 3, 12, 3, 15)}});
    cases.push_back({"overlaps: later over earlier" + r,
                     40,
                     30,
                     40,
                     30,
                     10,
                     10,
                     rop,
                     {{0, 0, 5, 5}, {20, 10, 9, 8}, {10, 20, 7, 11}, {0, 0, 9, 8}, {5, 5, 8, 9}}});
    cases.push_back({"clipped at every edge" + r,
                     40,
                     30,
                     40,
                     30,
                     9,
                     7,
                     rop,
                     {{10, 10, -4, 12},
                      {10, 10, 35, 12},
                      {10, 10, 15, -3},
                      {10, 10, 15, 26},
                      {10, 10, -5, -5},
                      {10, 10, 36, -2},
                      {10, 10, -6, 27},
                      {10, 10, 34, 25}}});
    cases.push_back({"wholly off the screen" + r,
                     40,
                     30,
                     40,
                     30,
                     8,
                     8,
                     rop,
                     {{0, 0, -8, 4},
                      {0, 0, 40, 4},
                      {0, 0, 4, -8},
                      {0, 0, 4, 30},
                      {0, 0, -100, -100},
                      {0, 0, 1 << 30, 5}}});
    cases.push_back(
        {"source partly outside its image" + r,
         40,
         30,
         24,
         20,
         8,
         8,
         rop,
         {{-3, 2, 4, 4}, {20, 2, 14, 4}, {2, -5, 24, 4}, {2, 17, 4, 18}, {30, 30, 9, 9}}});
    cases.push_back(
        {"one square bigger than the screen" + r, 20, 16, 40, 30, 30, 25, rop, {{3, 4, -5, -6}}});
    cases.push_back({"negative extents count back" + r,
                     40,
                     30,
                     40,
                     30,
                     -6,
                     -5,
                     rop,
                     {{10, 10, 9, 8}, {20, 20, 0, 0}, {5, 25, 39, 29}}});
    cases.push_back({"no squares" + r, 40, 30, 40, 30, 8, 8, rop, {}});
    cases.push_back({"zero-sized squares" + r, 40, 30, 40, 30, 0, 8, rop, {{1, 1, 2, 2}}});
  }
  cases.push_back({"reported as stretches",
                   40,
                   30,
                   40,
                   30,
                   8,
                   8,
                   Rop::SRCPAINT,
                   {{0, 0, 5, 5}, {9, 9, 7, 6}},
                   BlitKind::Stretch});
  cases.push_back({"part fill",
                   40,
                   30,
                   40,
                   30,
                   6,
                   6,
                   Rop::SRCPAINT,
                   {{0, 0, 5, 5}},
                   BlitKind::Copy,
                   30,
                   20,
                   8,
                   3});
  cases.push_back({"fill off the image",
                   40,
                   30,
                   40,
                   30,
                   6,
                   6,
                   Rop::SRCCOPY,
                   {{0, 0, 5, 5}},
                   BlitKind::Copy,
                   -9,
                   2,
                   -4,
                   20});
  return cases;
}

// Every frame composed both ways: aside and streamed out, and in place (as
// where the cache keeps the frame); both must give the same pixels.
class DrawIconSquaresBothWays : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { raster::SetFrameCacheBytes(GetParam() ? SIZE_MAX : 0); }
  void TearDown() override { raster::SetFrameCacheBytes(0); }
};

INSTANTIATE_TEST_SUITE_P(Composed, DrawIconSquaresBothWays, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "InPlace" : "Aside";
                         });

TEST_P(DrawIconSquaresBothWays, GivesThePixelsAndTheTraceOfTheCallsOneByOne) {
  for (const Case& c : HandCases()) ExpectSameAsOneByOne(c);
}

// Screens wide enough that a band is a few rows: squares straddle bands,
// squares taller than a band span several, and many overlap in one band.
TEST_P(DrawIconSquaresBothWays, SquaresAcrossBandsOfWideScreens) {
  TestRandom random(20240611);
  for (const int dstW : {8192, 40000}) {
    for (const Rop rop : {Rop::SRCCOPY, Rop::SRCPAINT}) {
      for (const int size : {3, 24, 45}) {
        Case c{"wide " + std::to_string(dstW) + ", size " + std::to_string(size) +
                   (rop == Rop::SRCCOPY ? " SRCCOPY" : " SRCPAINT"),
               dstW,
               40,
               600,
               90,
               size,
               size,
               rop,
               {}};
        for (int i = 0; i < 300; ++i) {
          // Half of them piled up near one spot, the rest anywhere, some off the edges.
          const bool pile = i % 2 == 0;
          c.squares.push_back({random.Below(600) - 20, random.Below(90) - 10,
                               pile ? 100 + random.Below(9) : random.Below(dstW + 60) - 30,
                               pile ? 10 + random.Below(9) : random.Below(100) - 30});
        }
        ExpectSameAsOneByOne(c);
      }
    }
  }
}

// Squares held from other corners, or of another size, are not these: src is read.
TEST_P(DrawIconSquaresBothWays, ReadsSrcWhenTheHeldSquaresAreOthers) {
  const std::vector<SquareCopy> squares = {{2, 2, 10, 10}, {12, 4, 0, 0}};
  const std::vector<SquareCopy> otherCorner = {{2, 2, 0, 0}, {12, 5, 0, 0}};
  const std::vector<SquareCopy> fewer = {{2, 2, 0, 0}};
  struct Held {
    std::vector<SquareCopy> squares;
    int size;
  };
  for (const Held& h : {Held{otherCorner, 6}, Held{fewer, 6}, Held{squares, 5}}) {
    // Held from other pixels, which src then loses unheard: held squares
    // read would show those.
    SizedSurface src(30, 20, "Pic_Copy");
    FillWith(src, [](int x, int y) { return static_cast<Pixel>(0x777777 ^ (x * 7 + y)); });
    HeldSquares held;
    held.Take(src, h.squares, h.size, h.size, Rop::SRCCOPY);
    FillUnmarked(src, [](int x, int y) { return static_cast<Pixel>(0x10000 + x * 31 + y); });
    IconSquares frame;
    frame.x2 = 29;
    frame.y2 = 19;
    frame.w = frame.h = 6;
    frame.squares = squares;
    SizedSurface expected(30, 20), actual(30, 20);
    DrawSquareBySquare(expected, src, frame);
    frame.held = &held;
    DrawIconSquares(actual, src, frame);
    EXPECT_EQ(PixelsOf(actual), PixelsOf(expected));
  }
}

TEST(DrawIconSquares, WithinOneSurfaceReadsWhatEarlierSquaresWrote) {
  const std::vector<SquareCopy> squares = {{0, 0, 4, 4}, {4, 4, 8, 8}, {8, 8, 2, 10}};
  IconSquares frame;
  frame.x1 = 12;
  frame.y1 = 0;
  frame.x2 = 15;
  frame.y2 = 15;
  frame.w = frame.h = 6;
  frame.rop = Rop::SRCPAINT;
  frame.squares = squares;
  SizedSurface expected(16, 16), actual(16, 16);
  const auto pattern = [](int x, int y) { return static_cast<Pixel>(x * 131 + y * 977); };
  FillWith(expected, pattern);
  FillWith(actual, pattern);
  DrawSquareBySquare(expected, expected, frame);
  DrawIconSquares(actual, actual, frame);
  EXPECT_EQ(PixelsOf(actual), PixelsOf(expected));
}

}  // namespace

namespace {

// Frames in a row on one screen, as a dance draws them: each must give the
// pixels of the calls one by one, whatever the frame before left and
// whatever wrote the screen in between; read from src and from the squares
// held for ORs, which cover less of the screen.
TEST_P(DrawIconSquaresBothWays, FramesInARowGiveThePixelsOfEachAlone) {
  SizedSurface src(64, 48, "Pic_Copy");
  FillWith(src, [](int x, int y) {
    return x % 16 < 3 || y % 12 < 4 ? Pixel{0} : static_cast<Pixel>(0x400000 | (x * 37 + y * 11));
  });
  TestRandom random(7);
  std::vector<SquareCopy> squares;
  for (int i = 0; i < 12; ++i) squares.push_back({random.Below(56), random.Below(40), 0, 0});
  HeldSquares held;
  held.Take(src, squares, 8, 8, Rop::SRCPAINT);
  const auto frameAt = [&](int spread, ColorRef color, const HeldSquares* from) {
    for (SquareCopy& s : squares) {
      s.dx = 2000 + random.Below(spread) - spread / 2;
      s.dy = random.Below(44) - 4;
    }
    IconSquares f;
    f.x2 = 4099;
    f.y2 = 39;
    f.color = color;
    f.w = f.h = 8;
    f.rop = Rop::SRCPAINT;
    f.squares = squares;
    f.held = from;
    return f;
  };
  // Between some frames something else writes the screen.
  const std::vector<std::function<void(Surface&)>> between = {
      [](Surface&) {},
      [](Surface&) {},
      [](Surface& s) { s.FillRect(3, 3, 5000, 8, 0x123456); },
      [](Surface&) {},
      [](Surface& s) { BitBlt(s, 100, 20, 30, 30, s, 2000, 10, Rop::SRCCOPY); },
      [](Surface&) {},
  };
  for (const HeldSquares* from : std::vector<const HeldSquares*>{nullptr, &held}) {
    SizedSurface expected(4100, 40), actual(4100, 40);
    for (int round = 0; round < 24; ++round) {
      const int spread = round % 8 < 4 ? 300 : 4400;  // a narrow cluster, then the whole width
      const ColorRef color = round % 12 == 11 ? 0x00FF00 : 0x000000;
      IconSquares f = frameAt(spread, color, from);
      if (round == 17) f.x1 = 50;  // a fill that leaves a part of the screen
      DrawSquareBySquare(expected, src, f);
      DrawIconSquares(actual, src, f);
      ASSERT_EQ(PixelsOf(actual), PixelsOf(expected))
          << "frame " << round << (from ? " (held)" : "");
      between[round % between.size()](expected);
      between[round % between.size()](actual);
    }
    // After a frame filled whole, the next one writes, and so presents, only
    // about its own squares and the last frame's.
    DrawIconSquares(actual, src, frameAt(300, 0, from));
    actual.MarkPresented();
    DrawIconSquares(actual, src, frameAt(300, 0, from));
    ASSERT_FALSE(actual.Unpresented().All());
    for (const PixelRect& r : actual.Unpresented()) {
      EXPECT_GE(r.left, 1840);
      EXPECT_LE(r.right, 2160);
    }
  }
}

// Held for copies, squares are held whole; for ORs, only the rectangle
// about their pixels that are not 0, and nothing of a square all 0.
TEST(HeldSquares, ForOrsHoldOnlyAboutThePixelsThatAreNotZero) {
  SizedSurface src(20, 20);
  src.FillRect(5, 6, 7, 7, 0x000001);    // 3 x 2 pixels, inside the first square
  src.FillRect(19, 0, 19, 0, 0x000001);  // one pixel, where the third square is cut by the edge
  const std::vector<SquareCopy> squares = {{3, 4, 0, 0}, {10, 10, 0, 0}, {15, -2, 0, 0}};
  HeldSquares held;
  held.Take(src, squares, 8, 8, Rop::SRCPAINT);
  EXPECT_EQ(held.PixelCount(), 3u * 2 + 1);
  EXPECT_EQ(held.PartOf(0).x, 2);
  EXPECT_EQ(held.PartOf(0).y, 2);
  EXPECT_EQ(held.PartOf(1).w, 0);
  EXPECT_EQ(held.PartOf(2).x, 4);
  EXPECT_EQ(held.PartOf(2).y, 2);
  EXPECT_TRUE(held.Serve(src, squares, 8, 8, Rop::SRCPAINT));
  EXPECT_FALSE(held.Serve(src, squares, 8, 8, Rop::SRCCOPY));
  held.Take(src, squares, 8, 8, Rop::SRCCOPY);
  EXPECT_EQ(held.PixelCount(), 3u * 64);
}

// The squares hold only while their source is the surface they were taken
// from and nothing wrote there since, however little.
TEST(HeldSquares, ServeOnlyTheirSourceUnwrittenSinceTaken) {
  SizedSurface src(20, 20), twin(20, 20);
  const std::vector<SquareCopy> squares = {{3, 4, 0, 0}, {10, 10, 0, 0}};
  HeldSquares held;
  held.Take(src, squares, 8, 8, Rop::SRCCOPY);
  EXPECT_TRUE(held.Serve(src, squares, 8, 8, Rop::SRCCOPY));
  EXPECT_FALSE(held.Serve(twin, squares, 8, 8, Rop::SRCCOPY));
  src.FillRect(19, 19, 19, 19, 0);
  EXPECT_FALSE(held.Serve(src, squares, 8, 8, Rop::SRCCOPY));
  held.Take(src, squares, 8, 8, Rop::SRCCOPY);
  EXPECT_TRUE(held.Serve(src, squares, 8, 8, Rop::SRCCOPY));
  held.Release();
  EXPECT_FALSE(held.Serve(src, squares, 8, 8, Rop::SRCCOPY));
}

// Squares holding the same pixels share them; a square that differs in one
// pixel, or is cut by the edge of src, holds its own. Each draws its own.
TEST(HeldSquares, SquaresHoldingTheSamePixelsShareThem) {
  // Tiles of 10 x 10 alike but for one pixel in the third, with 0s at their top and left.
  const auto tiles = [](int x, int y) {
    if (x == 27 && y == 5) return Pixel{0x123456};
    return x % 10 < 2 || y % 10 < 1 ? Pixel{0} : static_cast<Pixel>(0x010000 * (x % 10) + y % 10);
  };
  const std::vector<SquareCopy> squares = {{0, 0, 1, 1},   {10, 0, 12, 3},  {20, 0, 24, 2},
                                           {10, 10, 5, 9}, {35, 10, 30, 8}, {30, 10, 9, 10}};
  SizedSurface src(40, 20);
  FillWith(src, tiles);
  struct Expected {
    Rop rop;
    std::size_t pixels;
  };
  // Whole squares for copies, the 8 x 9 rectangles that are not 0 (5 x 9 where cut) for ORs.
  for (const Expected e :
       {Expected{Rop::SRCCOPY, 3u * 100}, Expected{Rop::SRCPAINT, 72u * 2 + 45}}) {
    HeldSquares held;
    held.Take(src, squares, 10, 10, e.rop);
    EXPECT_EQ(held.PixelCount(), e.pixels);
    Case c{"shared squares", 40, 24, 40, 20, 10, 10, e.rop, squares};
    c.source = tiles;
    ExpectSameAsOneByOne(c);
  }
}

}  // namespace
