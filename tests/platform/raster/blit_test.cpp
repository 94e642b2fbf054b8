/*
 * Checks BitBlt, StretchBlt and the step mapping of a stretch against slow reference models and
 * pixels worked out by hand. The models draw on Image copies of the surfaces, which must be taken
 * before the real call changes the destination; then all the pixels are compared. Other tests lock
 * hashes of a few runs or pass seeded random and extreme arguments. With those, BitBlt is still
 * compared with its model, while StretchBlt is held only to where it may draw and, in
 * COLORONCOLOR, to which pixels it may take.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/raster/blit_axis.h"
#include "platform/raster/surface.h"
#include "platform/raster/surface_test_util.h"

namespace {

// ---- Reference models, written per destination pixel ----

// Whether pixel p lies on a rectangle side with this origin and extent; a
// negative extent counts back from the origin.
bool OnSide(long long p, long long origin, long long extent) {
  // Long long keeps origin + extent from overflowing when both are near INT_MAX. The origin itself
  // belongs to the side either way: origin 2 with extent -2 covers 2 and 1, and extent 0 covers
  // nothing.
  return extent >= 0 ? p >= origin && p < origin + extent : p <= origin && p > origin + extent;
}

// Whatever is not SRCCOPY is taken as SRCPAINT's OR, so a further Rop would need its own case
// here.
Pixel Apply(Rop rop, Pixel dst, Pixel src) { return rop == Rop::SRCCOPY ? src : dst | src; }

// A copy of a surface's size and pixels that later draws cannot change, which is what lets the
// models handle a blit within one surface. Pixels lie row by row, and At checks nothing, so Inside
// must hold first.
struct Image {
  int w = 0, h = 0;
  std::vector<Pixel> pixels;
  explicit Image(const Surface& s) : w(s.Width()), h(s.Height()), pixels(PixelsOf(s)) {}
  bool Inside(long long x, long long y) const { return x >= 0 && x < w && y >= 0 && y < h; }
  Pixel At(long long x, long long y) const { return pixels[y * w + x]; }
};

// BitBlt as GDI defines it: every destination pixel of the rectangle whose
// source pixel lies inside the source takes it, reading the source as it
// was before the call.
std::vector<Pixel> ReferenceBitBlt(Image dst, const Image& src, int dx, int dy, int w, int h,
                                   int sx, int sy, Rop rop) {
  for (int y = 0; y < dst.h; ++y) {
    for (int x = 0; x < dst.w; ++x) {
      if (!OnSide(x, dx, w) || !OnSide(y, dy, h)) continue;
      // The leading 0LL makes the whole sum long long; in int, x - dx would overflow for dx =
      // INT_MIN. The formula is the same for negative extents, so they do not mirror.
      const long long u = 0LL + x - dx + sx, v = 0LL + y - dy + sy;
      if (src.Inside(u, v)) dst.pixels[y * dst.w + x] = Apply(rop, dst.At(x, y), src.At(u, v));
    }
  }
  return dst.pixels;
}

// For one axis of a stretch, the source steps that land on each destination
// step, by walking the Bresenham error term GDI documents (start 3 dy - 2 dx,
// advance the minor side when the error is positive).
std::vector<std::vector<int>> ReferenceWalk(int dstLength, int srcLength) {
  std::vector<std::vector<int>> steps(dstLength);
  if (dstLength >= srcLength) {
    // For 32 to 48 the error runs 0, 64, 32, 0, ... and the source step goes on after each
    // positive one, which gives 0, 0, 1, 2, 2, 3.
    int err = 3 * srcLength - 2 * dstLength, s = 0;
    for (int i = 0; i < dstLength; ++i) {
      steps[i].push_back(s);
      if (err > 0) {
        ++s;
        err += 2 * srcLength - 2 * dstLength;
      } else {
        err += 2 * srcLength;
      }
    }
  } else {
    // Shrinking walks the source instead, so each source step lands once and a destination step
    // may collect several. For 32 to 24 the error runs 8, -8, 40, 24, 8, ..., which gives {0}, {1,
    // 2}, {3}, {4}.
    int err = 3 * dstLength - 2 * srcLength, d = 0;
    for (int j = 0; j < srcLength; ++j) {
      steps[d].push_back(j);
      if (err > 0) {
        ++d;
        err += 2 * dstLength - 2 * srcLength;
      } else {
        err += 2 * dstLength;
      }
    }
  }
  return steps;
}

// StretchBlt for cases where a mirrored source lies inside its surface:
// merged pixels outside the source drop out; COLORONCOLOR keeps the last
// pixel of a row and the first row, BLACKONWHITE ANDs them all. A one-pixel
// destination side takes one source pixel less, as GDI does.
std::vector<Pixel> ReferenceStretch(Image dst, const Image& src, int dx, int dy, int dw, int dh,
                                    int sx, int sy, int sw, int sh, StretchMode mode, Rop rop) {
  // Only a positive destination side of 1 is treated so, not -1, and a source side of 1 stays as
  // it is, since it would otherwise become empty.
  if (dw == 1 && sw > 1) --sw;
  if (dh == 1 && sh > 1) --sh;
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return dst.pixels;
  const auto walkX = ReferenceWalk(std::abs(dw), std::abs(sw));
  const auto walkY = ReferenceWalk(std::abs(dh), std::abs(sh));
  // Turns the source steps of one destination pixel into coordinates and drops those outside the
  // surface. They stay in walking order, which back() and front() below rely on: with a negative
  // extent the last column is the one furthest left.
  const auto sources = [](const std::vector<int>& steps, int origin, int extent, int size) {
    std::vector<int> out;
    for (int step : steps) {
      const int p = origin + (extent < 0 ? -step : step);
      if (p >= 0 && p < size) out.push_back(p);
    }
    return out;
  };
  for (int i = 0; i < std::abs(dw); ++i) {
    const int x = dx + (dw < 0 ? -i : i);
    const std::vector<int> cols = sources(walkX[i], sx, sw, src.w);
    for (int k = 0; k < std::abs(dh); ++k) {
      const int y = dy + (dh < 0 ? -k : k);
      const std::vector<int> rows = sources(walkY[k], sy, sh, src.h);
      // A destination pixel with no source pixel left keeps its old value, under SRCCOPY too.
      if (!dst.Inside(x, y) || cols.empty() || rows.empty()) continue;
      // All bits set is the neutral start for an AND; starting from 0 would turn each merged pixel
      // black.
      Pixel v = ~Pixel{0};
      if (mode == StretchMode::COLORONCOLOR) {
        v = src.At(cols.back(), rows.front());
      } else {
        for (int r : rows) {
          for (int c : cols) v &= src.At(c, r);
        }
      }
      dst.pixels[y * dst.w + x] = Apply(rop, dst.At(x, y), v);
    }
  }
  return dst.pixels;
}

// ---- Fixtures ----

// Source pixel (x, y) encoded so a test can read back which one arrived.
Pixel Code(int x, int y) { return 0x00500000u | (x << 8) | y; }

// A seed must go on giving the same pixels, because the hashes in LocksRepresentativeRuns are
// taken from such a fill.
void FillRandom(Surface& s, std::uint64_t seed) {
  TestRandom random(seed);
  FillWith(s, [&](int, int) { return random.Next() & 0x00FFFFFFu; });
}

std::string Describe(const std::vector<int>& args) {
  std::ostringstream text;
  for (int a : args) text << a << " ";
  return text.str();
}

const char* ModeName(StretchMode m) {
  return m == StretchMode::COLORONCOLOR ? "COLORONCOLOR" : "BLACKONWHITE";
}

// ---- Raster operations ----

// A source and destination pattern that tell SRCCOPY, SRCPAINT and any other
// operation (AND, XOR, a swapped operand) apart at a glance.
constexpr Pixel kSrc = 0xFEDCBA98u, kDst = 0x0F1E2D3Cu;

// One way to draw over the whole 2 x 2 destination. The lambdas capture nothing, so they convert
// to a plain function pointer.
struct RopCase {
  const char* name;
  void (*draw)(Surface& dst, const Surface& src, Rop rop);
};

TEST(BlitRop, TruthTableTellsCopyFromOrFromAnyOtherOperation) {
  // Were the OR equal to one of these other results, a wrong operation could pass unnoticed. Here
  // it is 0xFFDEBFBC.
  static_assert((kSrc | kDst) != kSrc && (kSrc | kDst) != kDst && (kSrc | kDst) != (kSrc & kDst) &&
                (kSrc | kDst) != (kSrc ^ kDst));
  const RopCase cases[] = {
      {"BitBlt", [](Surface& d, const Surface& s, Rop r) { BitBlt(d, 0, 0, 2, 2, s, 0, 0, r); }},
      {"StretchBlt same size",
       [](Surface& d, const Surface& s, Rop r) { StretchBlt(d, 0, 0, 2, 2, s, 0, 0, 2, 2, r); }},
      {"StretchBlt enlarge",
       [](Surface& d, const Surface& s, Rop r) { StretchBlt(d, 0, 0, 2, 2, s, 0, 0, 1, 1, r); }},
      {"StretchBlt shrink",
       [](Surface& d, const Surface& s, Rop r) { StretchBlt(d, 0, 0, 2, 2, s, 0, 0, 4, 4, r); }},
  };
  for (const RopCase& c : cases) {
    for (StretchMode mode : {StretchMode::BLACKONWHITE, StretchMode::COLORONCOLOR}) {
      for (Rop rop : {Rop::SRCCOPY, Rop::SRCPAINT}) {
        SizedSurface src(4, 4), dst(2, 2);
        FillWith(src, [](int, int) { return kSrc; });
        FillWith(dst, [](int, int) { return kDst; });
        dst.SetStretchMode(mode);
        c.draw(dst, src, rop);
        // The source has one colour, so ANDing merged pixels gives that colour again and the same
        // result is wanted in both stretch modes.
        const Pixel want = rop == Rop::SRCCOPY ? kSrc : (kSrc | kDst);
        EXPECT_EQ(PixelsOf(dst), std::vector<Pixel>(4, want))
            << c.name << ", " << ModeName(mode) << ", "
            << (rop == Rop::SRCCOPY ? "SRCCOPY" : "SRCPAINT");
      }
    }
  }
}

// ---- BitBlt ----

TEST(BitBlt, CopiesExactPixelsOfATinyBitmap) {
  SizedSurface src(3, 2), dst(4, 4);
  FillWith(src, [](int x, int y) { return Pixel(1 + x + 3 * y); });
  dst.SetBackColor(0x000000A0);
  BitBlt(dst, 1, 1, 3, 2, src, 0, 0, Rop::SRCCOPY);
  // A ColorRef keeps red in its lowest byte and a Pixel in bits 16 to 23, so 0x000000A0 arrives as
  // 0x00A00000. The untouched border also shows that SetBackColor repaints a surface already
  // sized.
  const Pixel b = 0x00A00000;
  EXPECT_EQ(PixelsOf(dst), (std::vector<Pixel>{b, b, b, b,  //
                                               b, 1, 2, 3,  //
                                               b, 4, 5, 6,  //
                                               b, b, b, b}));
}

TEST(BitBlt, NegativeExtentCountsBackFromTheOriginWithoutMirroring) {
  SizedSurface src(3, 3), dst(4, 4);
  FillWith(src, [](int x, int y) { return Pixel(1 + x + 3 * y); });
  BitBlt(dst, 2, 2, -2, -2, src, 2, 1, Rop::SRCCOPY);       // dst 1..2 x 1..2 from src 1..2 x 0..1
  // The source is numbered 1 to 9 row by row, so 2, 3 over 5, 6 is the part named above in its own
  // order; a mirrored copy would start with 6.
  EXPECT_EQ(PixelsOf(dst), (std::vector<Pixel>{0, 0, 0, 0,  //
                                               0, 2, 3, 0,  //
                                               0, 5, 6, 0,  //
                                               0, 0, 0, 0}));
}

TEST(BitBlt, ClipsAtEveryEdgeOfBothSurfaces) {
  // dx, dy, w, h, sx, sy: the 3 x 3 source or a part of it over each edge and
  // corner of the 4 x 4 destination, and source rectangles over the source's edges.
  const std::vector<std::vector<int>> cases = {
      {-1, -1, 3, 3, 0, 0}, {1, -1, 3, 3, 0, 0},    {2, -1, 3, 3, 0, 0},  {-1, 1, 3, 3, 0, 0},
      {2, 1, 3, 3, 0, 0},   {-1, 2, 3, 3, 0, 0},    {1, 2, 3, 3, 0, 0},   {2, 2, 3, 3, 0, 0},
      {-2, 0, 9, 9, 0, 0},  {0, 0, 4, 4, -1, 0},    {0, 0, 4, 4, 0, -2},  {0, 0, 4, 4, 1, 1},
      {1, 1, 4, 4, -1, -1}, {-3, -3, 9, 9, -2, -2}, {0, 0, 4, 4, 3, 0},   {0, 0, 4, 4, -3, 0},
      {4, 0, 3, 3, 0, 0},   {0, -3, 3, 3, 0, 0},    {3, 3, -2, -2, 2, 2}, {0, 0, -3, 3, 0, 0},
  };
  // Some cases draw little or nothing: {4, 0, 3, 3, ...} starts beyond the last column, and {0, 0,
  // -3, 3, ...} covers x 0, -1 and -2, of which only column 0 exists.
  for (const auto& c : cases) {
    for (Rop rop : {Rop::SRCCOPY, Rop::SRCPAINT}) {
      SizedSurface src(3, 3), dst(4, 4);
      FillWith(src, [](int x, int y) { return Code(x, y); });
      // The top byte 0x0A marks a destination pixel and 0x50 in the next byte a source pixel, so a
      // mismatch shows whether a pixel was kept, copied or, with both marks, ORed.
      FillWith(dst, [](int x, int y) { return Pixel(0x0A000000u | (x << 4) | y); });
      const auto want =
          ReferenceBitBlt(Image(dst), Image(src), c[0], c[1], c[2], c[3], c[4], c[5], rop);
      BitBlt(dst, c[0], c[1], c[2], c[3], src, c[4], c[5], rop);
      EXPECT_EQ(PixelsOf(dst), want) << Describe(c);
    }
  }
}

TEST(BitBlt, OverlapOnOneSurfaceReadsTheSourceFirst) {
  for (Rop rop : {Rop::SRCCOPY, Rop::SRCPAINT}) {
    // Shifts in all directions leave no single copying order that works: going from top to bottom
    // overwrites rows still to be read when the blit moves down, and going from bottom to top does
    // so when it moves up.
    for (int shiftY = -3; shiftY <= 3; ++shiftY) {
      for (int shiftX = -3; shiftX <= 3; ++shiftX) {
        for (int w : {5, 9}) {  // 9: whole rows, one block
          SizedSurface s(9, 7);
          FillWith(s, [](int x, int y) { return Code(x, y) << (x % 3); });
          const int sx = w == 9 ? 0 : 2, sy = 2;
          // The narrow blit starts anywhere from -1 to 5 in x and y, so the outer shifts are
          // clipped as well as overlapping. The wide one keeps dx at 0 and moves only up and down.
          const int dx = w == 9 ? 0 : sx + shiftX, dy = sy + shiftY;
          const auto want = ReferenceBitBlt(Image(s), Image(s), dx, dy, w, 4, sx, sy, rop);
          BitBlt(s, dx, dy, w, 4, s, sx, sy, rop);
          EXPECT_EQ(PixelsOf(s), want) << "shift " << shiftX << "," << shiftY << " width " << w;
        }
      }
    }
  }
}

TEST(BitBlt, FullScreenCopyIsExact) {
  SizedSurface src(64, 48), dst(64, 48);
  FillRandom(src, 3);
  BitBlt(dst, 0, 0, 64, 48, src, 0, 0, Rop::SRCCOPY);
  EXPECT_EQ(PixelsOf(dst), PixelsOf(src));
  // After the copy dst equals src, and ORing the two would change nothing, so dst needs other
  // pixels first.
  FillRandom(dst, 4);
  const auto want = ReferenceBitBlt(Image(dst), Image(src), 0, 0, 64, 48, 0, 0, Rop::SRCPAINT);
  BitBlt(dst, 0, 0, 64, 48, src, 0, 0, Rop::SRCPAINT);
  EXPECT_EQ(PixelsOf(dst), want);
}

// ---- StretchBlt ----

TEST(StretchMapping, ClosedFormMatchesTheBresenhamWalk) {
  for (int dst = 1; dst <= 64; ++dst) {
    for (int src = 1; src <= 64; ++src) {
      const auto walk = ReferenceWalk(dst, src);
      for (int d = 0; d < dst; ++d) {
        for (int s : walk[d]) {
          // MinorStep takes a step on the longer side and gives the one on the shorter:
          // destination to source when enlarging, so step 4 of 48 gives 2 of 32, and source to
          // destination when shrinking, so step 5 of 32 gives 4 of 24.
          const long long got =
              dst >= src ? raster::MinorStep(d, dst, src) : raster::MinorStep(s, src, dst);
          ASSERT_EQ(got, dst >= src ? s : d) << dst << " from " << src;
        }
      }
    }
  }
}

TEST(StretchBlt, Enlarging32To48RepeatsEveryEvenSourcePixel) {
  for (StretchMode mode : {StretchMode::BLACKONWHITE, StretchMode::COLORONCOLOR}) {
    SizedSurface src(32, 32), dst(48, 48);
    FillWith(src, Code);
    dst.SetStretchMode(mode);
    StretchBlt(dst, 0, 0, 48, 48, src, 0, 0, 32, 32, Rop::SRCCOPY);
    // Destination 0..5 come from source 0, 0, 1, 2, 2, 3; the last from 31.
    const int from[] = {0, 0, 1, 2, 2, 3};
    // Destination 5 comes from source 3, the last entry of the table, which is why the fixed
    // coordinate wanted is 3 in both checks.
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(dst.At(i, 5), Code(from[i], 3)) << ModeName(mode) << " column " << i;
      EXPECT_EQ(dst.At(5, i), Code(3, from[i])) << ModeName(mode) << " row " << i;
    }
    // Three destination steps take two source steps: 3k and 3k + 1 read 2k, and 3k + 2 reads 2k +
    // 1. With k = 15, 45 and 46 read 30 and 47 reads 31.
    EXPECT_EQ(dst.At(47, 47), Code(31, 31));
    EXPECT_EQ(dst.At(46, 45), Code(30, 30));
  }
}

TEST(StretchBlt, Shrinking32To24ColorOnColorKeepsLastColumnAndFirstRow) {
  SizedSurface src(32, 32), dst(24, 24);
  FillWith(src, Code);
  dst.SetStretchMode(StretchMode::COLORONCOLOR);
  StretchBlt(dst, 0, 0, 24, 24, src, 0, 0, 32, 32, Rop::SRCCOPY);
  // Every four source pixels land on three: {0}, {1, 2}, {3}, {4}, {5, 6}, ...
  EXPECT_EQ(dst.At(0, 0), Code(0, 0));
  // Destination 1 merges source 1 and 2 on both axes and keeps column 2 but row 1. Likewise 4
  // merges 5 and 6, giving column 6 and row 5.
  EXPECT_EQ(dst.At(1, 1), Code(2, 1));
  EXPECT_EQ(dst.At(2, 2), Code(3, 3));
  EXPECT_EQ(dst.At(4, 4), Code(6, 5));
  EXPECT_EQ(dst.At(23, 23), Code(31, 31));
}

TEST(StretchBlt, Shrinking32To24BlackOnWhiteAndsMergedPixels) {
  // Each source pixel clears one bit for its column and one for its row, so
  // a merged destination pixel shows which it combined.
  const auto bits = [](int x, int y) {
    // Columns use bits 0 to 11 and rows bits 12 to 23, so pixel (1, 1) clears bits 1 and 13 and is
    // 0x00FFDFFD. The pattern repeats after 12, which still tells merged neighbours apart.
    return Pixel(0x00FFFFFFu & ~((1u << (x % 12)) | (1u << (12 + y % 12))));
  };
  SizedSurface src(32, 32), dst(24, 24);
  FillWith(src, bits);
  // No mode is set here, so the test also relies on a new surface starting in BLACKONWHITE.
  StretchBlt(dst, 0, 0, 24, 24, src, 0, 0, 32, 32, Rop::SRCCOPY);
  EXPECT_EQ(dst.At(0, 0), bits(0, 0));
  // Four source pixels merge here, but two on a diagonal already clear the bits of both columns
  // and both rows, so their AND equals that of all four.
  EXPECT_EQ(dst.At(1, 1), bits(1, 1) & bits(2, 2));
  EXPECT_EQ(dst.At(1, 0), bits(1, 0) & bits(2, 0));
  EXPECT_EQ(dst.At(2, 4), bits(3, 5) & bits(3, 6));
  EXPECT_EQ(dst.At(23, 23), bits(31, 31));
}

TEST(StretchBlt, BlackOnWhiteKeepsThinBlackLinesThatColorOnColorDrops) {
  for (StretchMode mode : {StretchMode::BLACKONWHITE, StretchMode::COLORONCOLOR}) {
    SizedSurface src(32, 32), dst(24, 24);
    // Black column 1 and black row 2 both lie in the merged pair {1, 2}, each on the side
    // COLORONCOLOR drops: it keeps the last column, 2, and the first row, 1.
    FillWith(src, [](int x, int y) { return x == 1 || y == 2 ? 0u : 0x00FFFFFFu; });
    dst.SetStretchMode(mode);
    StretchBlt(dst, 0, 0, 24, 24, src, 0, 0, 32, 32, Rop::SRCCOPY);
    const Pixel want = mode == StretchMode::BLACKONWHITE ? 0u : 0x00FFFFFFu;
    EXPECT_EQ(dst.At(1, 10), want) << ModeName(mode);  // column 1 merges into 2
    EXPECT_EQ(dst.At(10, 1), want) << ModeName(mode);  // row 2 merges after row 1
  }
}

TEST(StretchBlt, LocksRepresentativeRuns) {
  // A hash covers the whole display, so it depends on the random fill, its seed and the back
  // colour as much as on the blit. Changing one of them changes the hashes without any fault in
  // StretchBlt.
  struct Run {
    const char* name;
    StretchMode mode;
    Rop rop;
    int dx, dy, dw, dh;
    std::uint32_t hash;
  };
  const Run runs[] = {
      {"enlarge 32 to 48", StretchMode::COLORONCOLOR, Rop::SRCCOPY, 8, 8, 48, 48, 0x30c043ef},
      {"shrink 32 to 24 ORed", StretchMode::BLACKONWHITE, Rop::SRCPAINT, 20, 20, 24, 24,
       0xb1be9746},
      {"zoom past the edge", StretchMode::COLORONCOLOR, Rop::SRCPAINT, -13, 30, 61, 45, 0x357afd98},
      {"mirrored", StretchMode::BLACKONWHITE, Rop::SRCCOPY, 50, 4, -37, 29, 0x4d7005d1},
  };
  for (const Run& r : runs) {
    SizedSurface icon(32, 32), display(64, 64);
    FillRandom(icon, 11);
    display.SetBackColor(0x00302010);
    display.SetStretchMode(r.mode);
    StretchBlt(display, r.dx, r.dy, r.dw, r.dh, icon, 0, 0, 32, 32, r.rop);
    EXPECT_TRUE(HashIs(display, r.hash)) << r.name;
  }
}

TEST(StretchBlt, MirrorsOnANegativeExtentCountedBackFromTheOrigin) {
  SizedSurface src(4, 1), dst(8, 2);
  FillWith(src, [](int x, int) { return Pixel(0xA + x); });     // A B C D
  StretchBlt(dst, 3, 0, -4, 1, src, 0, 0, 4, 1, Rop::SRCCOPY);  // covers 0..3, flipped
  StretchBlt(dst, 0, 1, 8, 1, src, 3, 0, -4, 1, Rop::SRCCOPY);  // source counted back, flipped
  // In the first row only 0 to 3 are covered and the rest stays 0. In the second, 4 pixels on 8
  // double each one, and reading back from source 3 puts D first.
  EXPECT_EQ(PixelsOf(dst), (std::vector<Pixel>{0xD, 0xC, 0xB, 0xA, 0, 0, 0, 0,  //
                                               0xD, 0xD, 0xC, 0xC, 0xB, 0xB, 0xA, 0xA}));
}

TEST(StretchBlt, BothExtentsNegativeDoNotMirror) {
  SizedSurface src(4, 1), dst(8, 2);
  FillWith(src, [](int x, int) { return Pixel(0xA + x); });
  // Destination and source both count down, so 7 takes D from source 3 and the row comes out in
  // its usual order.
  StretchBlt(dst, 7, 0, -8, 1, src, 3, 0, -4, 1, Rop::SRCCOPY);
  StretchBlt(dst, 3, 1, -4, 1, src, 3, 0, -4, 1, Rop::SRCCOPY);  // equal extents: a BitBlt
  EXPECT_EQ(PixelsOf(dst), (std::vector<Pixel>{0xA, 0xA, 0xB, 0xB, 0xC, 0xC, 0xD, 0xD,  //
                                               0xA, 0xB, 0xC, 0xD, 0, 0, 0, 0}));
}

// GDI does not flip a mirrored stretch into the part whose source lies
// outside the source surface: the drawn part starts at the destination origin.
TEST(StretchBlt, MirroredSourcePartlyOutsideItsSurfaceStartsAtTheOrigin) {
  SizedSurface src(10, 1), dst(8, 1);
  FillWith(src, [](int x, int) { return Pixel(0xA + x); });
  StretchBlt(dst, 7, 0, -8, 1, src, -2, 0, 4, 1, Rop::SRCCOPY);  // source -2..1, only 0..1 exist
  // Plain mirroring would put A at 3 and 2 and B at 1 and 0. The same four pixels lie at 4 to 7
  // instead, up against the origin 7. ReferenceStretch does not model this, so the result is
  // written out.
  EXPECT_EQ(PixelsOf(dst), (std::vector<Pixel>{0, 0, 0, 0, 0xB, 0xB, 0xA, 0xA}));
}

TEST(StretchBlt, OnePixelWideDestinationTakesOneSourcePixelLess) {
  SizedSurface src(12, 1), dst(1, 1);
  FillWith(src, [](int x, int) { return Pixel(0x00FFFFFFu & ~(1u << x)); });
  dst.SetStretchMode(StretchMode::COLORONCOLOR);
  StretchBlt(dst, 0, 0, 1, 1, src, 0, 0, 12, 1, Rop::SRCCOPY);
  // The source side of 12 counts as 11, so columns 0 to 10 merge and the last one is 10, not 11.
  EXPECT_EQ(dst.At(0, 0), src.At(10, 0));
  dst.SetStretchMode(StretchMode::BLACKONWHITE);
  StretchBlt(dst, 0, 0, 1, 1, src, 0, 0, 12, 1, Rop::SRCCOPY);
  EXPECT_EQ(dst.At(0, 0), 0x00FFFFFFu & ~0x7FFu);  // columns 0..10
}

TEST(StretchBlt, ZeroExtentDrawsNothing) {
  SizedSurface src(4, 4), dst(4, 4);
  FillWith(src, Code);
  for (const auto& e : std::vector<std::vector<int>>{
           {0, 4, 4, 4}, {4, 0, 4, 4}, {4, 4, 0, 4}, {4, 4, 4, 0}, {0, 0, 2, 2}}) {
    // All the cases draw on the same dst, which is not cleared between them, so a pixel drawn by
    // one would fail the later ones too.
    StretchBlt(dst, 0, 0, e[0], e[1], src, 0, 0, e[2], e[3], Rop::SRCCOPY);
    EXPECT_EQ(PixelsOf(dst), std::vector<Pixel>(16, 0)) << Describe(e);
  }
}

TEST(StretchBlt, MatchesTheReferenceWalkWithClipping) {
  // dx, dy, dw, dh, sx, sy, sw, sh onto 20 x 16 from 12 x 10. Mirrored cases
  // keep their source inside the source surface.
  const std::vector<std::vector<int>> cases = {
      {1, 1, 18, 14, 0, 0, 12, 10},     {0, 0, 17, 13, 1, 2, 7, 5},      // enlarge
      {2, 3, 7, 5, 0, 0, 12, 10},       {0, 0, 5, 3, 1, 1, 11, 9},       // shrink
      {0, 0, 1, 1, 0, 0, 12, 10},       {4, 4, 1, 6, 2, 0, 9, 10},       // one pixel wide
      {0, 0, 19, 4, 0, 0, 12, 10},      {3, 0, 5, 15, 0, 1, 12, 7},      // mixed
      {-5, -3, 18, 14, 0, 0, 12, 10},   {10, 9, 18, 14, 0, 0, 12, 10},   // past the destination
      {-3, 2, 7, 5, 0, 0, 12, 10},      {0, 0, 18, 14, -4, -3, 12, 10},  // past the source
      {0, 0, 7, 5, 5, 4, 12, 10},       {0, 0, 16, 12, -6, 0, 9, 10},
      {17, 13, -18, -14, 0, 0, 12, 10}, {17, 0, -18, 14, 0, 0, 12, 10},  // mirrored
      {0, 13, 18, -14, 0, 0, 12, 10},   {0, 0, 18, 14, 11, 9, -12, -10},
      {0, 0, 7, 5, 11, 0, -12, 10},     {17, 13, -18, -14, 11, 9, -12, -10},
      {25, 20, -18, -14, 0, 0, 12, 10}, {6, 5, -9, -7, 2, 2, 8, 6},
      {19, 2, -7, 5, 11, 0, -12, 10},
  };
  // The last cases mix several effects: {25, 20, -18, -14, ...} covers x 25 down to 8 and y 20
  // down to 7, so it is mirrored and also clipped to the 20 x 16 surface.
  for (const auto& c : cases) {
    for (StretchMode mode : {StretchMode::BLACKONWHITE, StretchMode::COLORONCOLOR}) {
      for (Rop rop : {Rop::SRCCOPY, Rop::SRCPAINT}) {
        SizedSurface src(12, 10), dst(20, 16);
        FillRandom(src, 21);
        FillRandom(dst, 22);
        dst.SetStretchMode(mode);
        const auto want = ReferenceStretch(Image(dst), Image(src), c[0], c[1], c[2], c[3], c[4],
                                           c[5], c[6], c[7], mode, rop);
        // Guards the list itself: a case that draws nothing would only compare two untouched
        // surfaces. SRCPAINT is left out because an OR may leave pixels as they were.
        if (rop == Rop::SRCCOPY) {
          ASSERT_NE(want, PixelsOf(dst)) << "draws: " << Describe(c);
        }
        StretchBlt(dst, c[0], c[1], c[2], c[3], src, c[4], c[5], c[6], c[7], rop);
        EXPECT_EQ(PixelsOf(dst), want) << Describe(c) << ModeName(mode);
      }
    }
  }
}

TEST(StretchBlt, WithinOneSurfaceReadsTheSourceFirst) {
  for (StretchMode mode : {StretchMode::BLACKONWHITE, StretchMode::COLORONCOLOR}) {
    for (const auto& c : std::vector<std::vector<int>>{
             {2, 2, 12, 9, 0, 0, 8, 6}, {0, 0, 5, 4, 2, 1, 11, 9}, {9, 1, -7, 8, 3, 3, 9, 5}}) {
      // The snapshot is only read, so drawing from it onto the copy is the same stretch without
      // any overlap, and s drawn onto itself must give the same pixels.
      SizedSurface s(16, 12), copy(16, 12), snapshot(16, 12);
      FillRandom(s, 5);
      copy.CopyFrom(s);
      snapshot.CopyFrom(s);
      s.SetStretchMode(mode);
      copy.SetStretchMode(mode);
      StretchBlt(s, c[0], c[1], c[2], c[3], s, c[4], c[5], c[6], c[7], Rop::SRCPAINT);
      StretchBlt(copy, c[0], c[1], c[2], c[3], snapshot, c[4], c[5], c[6], c[7], Rop::SRCPAINT);
      EXPECT_EQ(PixelsOf(s), PixelsOf(copy)) << Describe(c) << ModeName(mode);
    }
  }
}

// ---- Hostile sizes, positions and extents ----

const int kHostile[] = {INT_MIN, INT_MIN + 1, -(1 << 30), -100000, -33,         -7,
                        -2,      -1,          0,          1,       2,           3,
                        5,       31,          100000,     1 << 30, INT_MAX - 1, INT_MAX};
constexpr int kHostileCount = sizeof(kHostile) / sizeof(kHostile[0]);

// Mostly small values around the surfaces, often a hostile one.
int Pick(TestRandom& random) {
  // About one value in three comes from the table; the others lie from -5 to 9, near the edges of
  // surfaces at most 9 pixels wide.
  return random.Below(3) == 0 ? kHostile[random.Below(kHostileCount)] : random.Below(15) - 5;
}

// Destination and source sizes, including empty images.
const int kSizes[][2] = {{7, 5}, {6, 4}, {1, 1}, {0, 0}, {0, 3}, {9, 1}};

TEST(BlitSafety, BitBltWithAnyArgumentsIsAClippedDrawOrNothing) {
  TestRandom random(99);
  for (int trial = 0; trial < 20000; ++trial) {
    // The 6 is the number of rows in kSizes and has to follow it; a larger number would read past
    // the table.
    const auto& ds = kSizes[random.Below(6)];
    const auto& ss = kSizes[random.Below(6)];
    SizedSurface dst(ds[0], ds[1]), src(ss[0], ss[1]);
    FillWith(dst, [](int x, int y) { return Pixel(0x0A000000u | (x << 4) | y); });
    FillWith(src, Code);
    // Values in braces are evaluated from left to right, so the picks come in a fixed order and a
    // failing trial can be repeated.
    const std::vector<int> a = {Pick(random), Pick(random), Pick(random),
                                Pick(random), Pick(random), Pick(random)};
    const Rop rop = random.Below(2) ? Rop::SRCCOPY : Rop::SRCPAINT;
    const auto want =
        ReferenceBitBlt(Image(dst), Image(src), a[0], a[1], a[2], a[3], a[4], a[5], rop);
    BitBlt(dst, a[0], a[1], a[2], a[3], src, a[4], a[5], rop);
    ASSERT_EQ(PixelsOf(dst), want) << Describe(a);
  }
}

// ReferenceStretch cannot serve here: it keeps a list for each destination step and counts in int,
// while the extents reach INT_MIN and INT_MAX. The test checks the bounds of the draw instead.
TEST(BlitSafety, StretchBltWithAnyArgumentsDrawsOnlyInsideItsRectangleFromItsSource) {
  TestRandom random(1234);
  for (int trial = 0; trial < 20000; ++trial) {
    const auto& ds = kSizes[random.Below(6)];
    const auto& ss = kSizes[random.Below(6)];
    SizedSurface dst(ds[0], ds[1]), src(ss[0], ss[1]);
    FillWith(src, [](int x, int y) { return 0x01000000u | Code(x, y); });
    dst.SetStretchMode(random.Below(2) ? StretchMode::COLORONCOLOR : StretchMode::BLACKONWHITE);
    std::vector<int> a(8);
    for (int& v : a) v = Pick(random);
    StretchBlt(dst, a[0], a[1], a[2], a[3], src, a[4], a[5], a[6], a[7], Rop::SRCCOPY);

    // Only pixels of the destination rectangle change, and each takes a
    // pixel of the source rectangle (or, merged, an AND of such pixels).
    std::set<Pixel> allowed;
    for (int y = 0; y < src.Height(); ++y) {
      for (int x = 0; x < src.Width(); ++x) {
        if (OnSide(x, a[4], a[6]) && OnSide(y, a[5], a[7])) allowed.insert(src.At(x, y));
      }
    }
    for (int y = 0; y < dst.Height(); ++y) {
      for (int x = 0; x < dst.Width(); ++x) {
        const Pixel p = dst.At(x, y);
        // The destination starts as zeros, and the source pixels share the bits 0x01500000, which
        // survive any AND of them, so 0 means that nothing was drawn here.
        if (p == 0) continue;
        ASSERT_TRUE(OnSide(x, a[0], a[2]) && OnSide(y, a[1], a[3])) << Describe(a);
        // An AND of merged pixels need not equal any one source pixel, so in BLACKONWHITE only the
        // position is checked.
        if (dst.GetStretchMode() == StretchMode::COLORONCOLOR) {
          ASSERT_TRUE(allowed.count(p)) << Describe(a) << " pixel " << x << "," << y;
        }
      }
    }
  }
}

// No pixels are compared and no time is measured: the test passes when the calls return. A loop
// over each step of such an extent would run about two billion times for one side.
TEST(BlitSafety, HugeExtentsOverSmallSurfacesFinishQuickly) {
  SizedSurface src(32, 32), dst(64, 48);
  FillWith(src, Code);
  for (StretchMode mode : {StretchMode::BLACKONWHITE, StretchMode::COLORONCOLOR}) {
    dst.SetStretchMode(mode);
    StretchBlt(dst, INT_MIN, INT_MIN, INT_MAX, INT_MAX, src, 0, 0, 32, 32, Rop::SRCPAINT);
    StretchBlt(dst, 0, 0, 64, 48, src, INT_MIN, INT_MIN, INT_MAX, INT_MAX, Rop::SRCPAINT);
    // Counted back from INT_MAX, an extent of INT_MIN ends exactly at 0, so the destination covers
    // the whole surface, while the five source rows below INT_MAX all lie outside the source.
    StretchBlt(dst, INT_MAX, INT_MAX, INT_MIN, INT_MIN, src, INT_MAX, INT_MAX, INT_MIN + 1, -5,
               Rop::SRCCOPY);
    // One destination pixel stands for almost INT_MAX source columns, of which only 32 exist.
    StretchBlt(dst, 0, 0, 1, 1, src, -(1 << 30), 0, INT_MAX, 32, Rop::SRCCOPY);
  }
  BitBlt(dst, INT_MIN, INT_MIN, INT_MAX, INT_MAX, src, INT_MIN, INT_MIN, Rop::SRCPAINT);
  // This call does draw: both rectangles count back from INT_MAX to 0, so x - dx + sx is x again
  // and the source lands at the top left corner.
  BitBlt(dst, INT_MAX, INT_MAX, INT_MIN, INT_MIN, src, INT_MAX, INT_MAX, Rop::SRCCOPY);
  SUCCEED();
}

}  // namespace
