/*
 * Checks that DrawLinesApart, which draws a picture's rows and columns shifted apart over a fill,
 * matches a plain reference that makes one StretchBlt per strip. A table of frames runs through
 * both on equal starting images, and the pixels and the reported calls must agree. A second test
 * uses one surface as source and target, where the order of the strips shows in the pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/compositors/frame_shapes.h"
#include "platform/fakes/frame_log.h"
#include "platform/raster/recorded_ops.h"
#include "platform/raster/surface.h"
#include "platform/raster/surface_test_util.h"

namespace {

// What DrawLinesApart must equal: the fill, then the strips of each pair of
// lines, one StretchBlt each.
void DrawStripByStrip(Surface& dst, const Surface& src, const LinesApart& f) {
  // The fill comes first because the strips lie over it. Its corners are inclusive: 0, 0, 39, 29
  // covers a 40 x 30 image.
  dst.FillRect(f.x1, f.y1, f.x2, f.y2, f.color);
  const LineFamily &rows = f.rows, &cols = f.columns;
  // Strips overlap, so order decides which shows: two rows, two columns over them, then the next
  // two rows over those. The larger count is the bound, so the longer family goes on alone once
  // the other has run out.
  for (int p = 0; p < std::max(rows.count, cols.count); p += 2) {
    for (int r = p; r < std::min(p + 2, rows.count); ++r) {
      const int shift = r % 2 ? rows.oddShift : rows.evenShift, t = rows.thickness, y = r * t;
      StretchBlt(dst, shift, y, rows.length, t, src, 0, y, rows.length, t, Rop::SRCCOPY);
    }
    for (int c = p; c < std::min(p + 2, cols.count); ++c) {
      // Columns mirror the rows: the shift moves them up or down, and the thickness is their
      // width.
      const int shift = c % 2 ? cols.oddShift : cols.evenShift, t = cols.thickness, x = c * t;
      StretchBlt(dst, x, shift, t, cols.length, src, x, 0, t, cols.length, Rop::SRCCOPY);
    }
  }
}

struct Case {
  const char* what;
  // The two sizes are separate so that strips can also reach past a smaller source.
  int dstW, dstH, srcW, srcH;
  LinesApart frame;
};

// The weave's and the interlace's frames, and the clipping around them.
const Case kCases[] = {
    {"weave, landscape",
     40,
     30,
     40,
     30,
     {0, 0, 39, 29, 0x102030, {40, 40, 5, -5}, {40, 30, 4, -4}}},
    {"weave, first frame",
     40,
     30,
     40,
     30,
     {0, 0, 39, 29, 0x102030, {40, 40, 0, 0}, {40, 30, 0, 0}}},
    {"weave, odd sizes",
     37,
     23,
     37,
     23,
     {0, 0, 36, 22, 0x0000FF, {38, 37, 9, -9}, {38, 23, 6, -6}}},
    {"weave, portrait", 20, 44, 20, 44, {0, 0, 19, 43, 0x00FF00, {20, 20, 3, -3}, {20, 44, 7, -7}}},
    {"weave, off the screen",
     30,
     20,
     30,
     20,
     {0, 0, 29, 19, 0, {30, 30, 45, -45}, {30, 20, 21, -21}}},
    {"rows only", 33, 21, 33, 21, {0, 0, 32, 20, 0x445566, {22, 33, 8, -8}, {}}},
    {"columns only", 33, 21, 33, 21, {0, 0, 32, 20, 0x445566, {}, {34, 21, 8, -8}}},
    {"smaller source", 40, 30, 25, 17, {0, 0, 39, 29, 0x777777, {40, 40, 3, -2}, {40, 30, 2, -6}}},
    {"larger source", 20, 15, 31, 26, {0, 0, 19, 14, 0x777777, {32, 31, 3, -2}, {32, 26, 2, -6}}},
    {"part fill, short lines",
     30,
     24,
     30,
     24,
     {25, 20, 4, 3, 0xABCDEF, {24, 11, 2, -7}, {30, 9, 5, -1}}},
    {"fill left of the image", 30, 24, 30, 24, {-9, 2, -4, 20, 0xABCDEF, {24, 30, 4, -2}, {}}},
    {"weave at 200 %, lines of two pixels",
     40,
     30,
     40,
     30,
     {0, 0, 39, 29, 0x102030, {20, 40, 6, -6, 2}, {20, 30, 8, -8, 2}}},
    {"interlace at 300 %, rows of three pixels",
     31,
     23,
     31,
     23,
     {0, 0, 30, 22, 0x445566, {8, 31, 9, -9, 3}, {}}},
    {"negative lengths",
     30,
     24,
     30,
     24,
     {0, 0, 29, 23, 0x111111, {24, -11, 4, -2}, {30, -9, 3, -1}}},
};

TEST(DrawLinesApart, GivesThePixelsAndTheTraceOfTheStripsOneByOne) {
  for (const Case& c : kCases) {
    SizedSurface src(c.srcW, c.srcH, "Pic_Copy");
    FillWith(src,
             [](int x, int y) { return static_cast<Pixel>((x * 7919 + y * 104729) & 0xFFFFFF); });
    SizedSurface expected(c.dstW, c.dstH), actual(c.dstW, c.dstH);
    // The old pixels are patterned too, so a difference shows where the fill and the strips leave
    // the image alone.
    FillWith(expected, [](int x, int y) { return static_cast<Pixel>(0xF00000 | (x << 8) | y); });
    actual.CopyFrom(expected);
    OpRecorder expectedOps, actualOps;
    // Observers are set after the images are prepared, which keeps that work out of the compared
    // calls.
    expected.SetObserver(&expectedOps);
    actual.SetObserver(&actualOps);

    DrawStripByStrip(expected, src, c.frame);
    DrawLinesApart(actual, src, c.frame);

    EXPECT_EQ(PixelsOf(actual), PixelsOf(expected)) << c.what;
    EXPECT_EQ(DescribeOps(actualOps.Take()), DescribeOps(expectedOps.Take())) << c.what;
  }
}

TEST(DrawLinesApart, WithinOneSurfaceReadsWhatEarlierStripsWrote) {
  // Row 1 moves pixel (7, 1) to (4, 1), and column 4 later takes it on to (4, 3). Reading from an
  // untouched copy of the source would give other pixels.
  const LinesApart frame{0, 0, 5, 5, 0x010203, {16, 24, 3, -3}, {16, 16, 2, -2}};
  SizedSurface expected(24, 16), actual(24, 16);
  const auto pattern = [](int x, int y) { return static_cast<Pixel>(x * 131 + y * 977); };
  FillWith(expected, pattern);
  FillWith(actual, pattern);
  DrawStripByStrip(expected, expected, frame);
  DrawLinesApart(actual, actual, frame);
  EXPECT_EQ(PixelsOf(actual), PixelsOf(expected));
}

}  // namespace
