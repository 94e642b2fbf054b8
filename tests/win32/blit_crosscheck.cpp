// Runs a table of blit cases on the program's raster and on GDI's own BitBlt
// and StretchBlt between 32-bit DIB sections holding the same patterns, and
// prints every pixel where they differ (up to a limit per case). The last
// line gives the totals; exit code 0 only when no pixel differs.
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "platform/raster/surface.h"
#include "platform/win32/dib_draw.h"
#include "platform/win32/dib_pixel_store.h"

namespace {

// Limits the printing only. Compare goes on counting past it, so the totals and the exit code do
// not depend on it.
constexpr int kShownPerCase = 8;

enum class Op { Bit, Stretch };

// An aggregate that kTable and the sweeps fill by position, so the order of the members is part of
// both: a new member belongs at the end, with a default.
struct Case {
  std::string name;
  Op op;
  Rop rop;
  StretchMode mode;
  // Passed unchanged to both sides. Negative extents ask for mirroring, and positions may lie
  // outside the image, which leaves the clipping to each side.
  int dx, dy, dw, dh;  // BitBlt uses dw x dh as its size
  // sw and sh are read only for Op::Stretch; the BitBlt rows leave them at 0.
  int sx, sy, sw, sh;
  // Rows that stop after sh take these sizes. The "large source" rows give 200 x 150 for the
  // source and keep the 48 x 48 destination.
  int srcW = 32, srcH = 32, dstW = 48, dstH = 48;
};

// Short names that keep the table rows narrow.
constexpr StretchMode BW = StretchMode::BLACKONWHITE, CC = StretchMode::COLORONCOLOR;

// clang-format off
const Case kTable[] = {
  {"bitblt copy inside",            Op::Bit, Rop::SRCCOPY,  BW,   8,   8, 32, 32,   0,   0,  0,  0},
  {"bitblt paint inside",           Op::Bit, Rop::SRCPAINT, BW,   8,   8, 32, 32,   0,   0,  0,  0},
  {"bitblt part of source",         Op::Bit, Rop::SRCCOPY,  BW,   3,   5, 10, 12,   7,   9,  0,  0},
  {"bitblt clip left",              Op::Bit, Rop::SRCCOPY,  BW,  -5,   4, 32, 32,   0,   0,  0,  0},
  {"bitblt clip top",               Op::Bit, Rop::SRCPAINT, BW,   4,  -7, 32, 32,   0,   0,  0,  0},
  {"bitblt clip right",             Op::Bit, Rop::SRCCOPY,  BW,  40,   4, 32, 32,   0,   0,  0,  0},
  {"bitblt clip bottom",            Op::Bit, Rop::SRCPAINT, BW,   4,  30, 32, 32,   0,   0,  0,  0},
  {"bitblt clip all edges",         Op::Bit, Rop::SRCCOPY,  BW,  -3,  -3, 60, 60,   0,   0,  0,  0},
  {"bitblt source left outside",    Op::Bit, Rop::SRCCOPY,  BW,  10,  10, 20, 20,  -6,   0,  0,  0},
  {"bitblt source top outside",     Op::Bit, Rop::SRCPAINT, BW,  10,  10, 20, 20,   0,  -6,  0,  0},
  {"bitblt source right outside",   Op::Bit, Rop::SRCCOPY,  BW,  10,  10, 20, 20,  20,   4,  0,  0},
  {"bitblt source bottom outside",  Op::Bit, Rop::SRCCOPY,  BW,  10,  10, 20, 20,   4,  25,  0,  0},
  {"bitblt zero size",              Op::Bit, Rop::SRCCOPY,  BW,  10,  10,  0, 20,   0,   0,  0,  0},

  {"stretch same size",             Op::Stretch, Rop::SRCCOPY,  BW,  8,  8,  32,  32,  0,  0,  32,  32},
  {"enlarge 32->48 bw copy",        Op::Stretch, Rop::SRCCOPY,  BW,  0,  0,  48,  48,  0,  0,  32,  32},
  {"enlarge 32->48 cc copy",        Op::Stretch, Rop::SRCCOPY,  CC,  0,  0,  48,  48,  0,  0,  32,  32},
  {"enlarge 32->48 bw paint",       Op::Stretch, Rop::SRCPAINT, BW,  0,  0,  48,  48,  0,  0,  32,  32},
  {"enlarge 32->48 cc paint",       Op::Stretch, Rop::SRCPAINT, CC,  0,  0,  48,  48,  0,  0,  32,  32},
  {"shrink 32->24 bw copy",         Op::Stretch, Rop::SRCCOPY,  BW,  5,  5,  24,  24,  0,  0,  32,  32},
  {"shrink 32->24 cc copy",         Op::Stretch, Rop::SRCCOPY,  CC,  5,  5,  24,  24,  0,  0,  32,  32},
  {"shrink 32->24 bw paint",        Op::Stretch, Rop::SRCPAINT, BW,  5,  5,  24,  24,  0,  0,  32,  32},
  {"shrink 32->24 cc paint",        Op::Stretch, Rop::SRCPAINT, CC,  5,  5,  24,  24,  0,  0,  32,  32},
  {"shrink 32->7 bw",               Op::Stretch, Rop::SRCCOPY,  BW,  5,  5,   7,   7,  0,  0,  32,  32},
  {"shrink 32->7 cc",               Op::Stretch, Rop::SRCCOPY,  CC,  5,  5,   7,   7,  0,  0,  32,  32},
  {"wide and flat bw",              Op::Stretch, Rop::SRCCOPY,  BW,  0, 10,  48,  10,  0,  0,  32,  32},
  {"wide and flat cc",              Op::Stretch, Rop::SRCCOPY,  CC,  0, 10,  48,  10,  0,  0,  32,  32},
  {"narrow and tall bw",            Op::Stretch, Rop::SRCPAINT, BW, 10,  0,  13,  48,  0,  0,  32,  32},
  {"narrow and tall cc",            Op::Stretch, Rop::SRCPAINT, CC, 10,  0,  13,  48,  0,  0,  32,  32},
  {"odd factor 32->37 cc",          Op::Stretch, Rop::SRCCOPY,  CC,  3,  3,  37,  41,  0,  0,  32,  32},
  {"part of source 10->29 bw",      Op::Stretch, Rop::SRCCOPY,  BW,  2,  2,  29,  29,  5,  7,  10,  10},
  {"mirror x, dst extent bw",       Op::Stretch, Rop::SRCCOPY,  BW, 47,  0, -48,  48,  0,  0,  32,  32},
  {"mirror x, dst extent cc",       Op::Stretch, Rop::SRCCOPY,  CC, 47,  0, -48,  48,  0,  0,  32,  32},
  {"mirror y, dst extent cc",       Op::Stretch, Rop::SRCCOPY,  CC,  0, 40,  24, -24,  0,  0,  32,  32},
  {"mirror y, dst extent bw",       Op::Stretch, Rop::SRCCOPY,  BW,  0, 40,  24, -24,  0,  0,  32,  32},
  {"mirror both, dst extents",      Op::Stretch, Rop::SRCPAINT, CC, 40, 40, -32, -32,  0,  0,  32,  32},
  {"mirror x, src extent",          Op::Stretch, Rop::SRCCOPY,  CC,  0,  0,  48,  48, 31,  0, -32,  32},
  {"mirror y, src extent bw",       Op::Stretch, Rop::SRCCOPY,  BW,  0,  0,  24,  24,  0, 31,  32, -32},
  {"mirror both, src extents",      Op::Stretch, Rop::SRCCOPY,  CC,  4,  4,  32,  32, 31, 31, -32, -32},
  {"mirror src and dst x",          Op::Stretch, Rop::SRCCOPY,  CC, 40,  0, -40,  40, 31,  0, -32,  32},
  {"stretch clip left",             Op::Stretch, Rop::SRCCOPY,  CC, -9,  4,  40,  40,  0,  0,  32,  32},
  {"stretch clip top",              Op::Stretch, Rop::SRCPAINT, BW,  4, -9,  40,  20,  0,  0,  32,  32},
  {"stretch clip right",            Op::Stretch, Rop::SRCCOPY,  BW, 30,  4,  40,  40,  0,  0,  32,  32},
  {"stretch clip bottom",           Op::Stretch, Rop::SRCCOPY,  CC,  4, 30,  20,  40,  0,  0,  32,  32},
  {"stretch clip all edges",        Op::Stretch, Rop::SRCCOPY,  CC, -6, -6,  60,  60,  0,  0,  32,  32},
  {"stretch clip, mirrored",        Op::Stretch, Rop::SRCCOPY,  CC, 55, -5, -60,  60,  0,  0,  32,  32},
  {"stretch source left outside",   Op::Stretch, Rop::SRCCOPY,  CC,  0,  0,  48,  48, -8,  0,  32,  32},
  {"stretch source right outside",  Op::Stretch, Rop::SRCCOPY,  BW,  0,  0,  24,  24, 16,  0,  32,  32},
  {"stretch source bottom outside", Op::Stretch, Rop::SRCCOPY,  CC,  0,  0,  48,  48,  0, 20,  32,  32},
  {"stretch zero width",            Op::Stretch, Rop::SRCCOPY,  CC,  0,  0,   0,  48,  0,  0,  32,  32},
  {"stretch zero source height",    Op::Stretch, Rop::SRCCOPY,  BW,  0,  0,  48,  48,  0,  0,  32,   0},
  {"large source shrink bw",        Op::Stretch, Rop::SRCCOPY,  BW,  3,  2,  45,  31,  17, 11,  170, 123, 200, 150},
  {"large source shrink cc",        Op::Stretch, Rop::SRCPAINT, CC,  3,  2,  45,  31,  17, 11,  170, 123, 200, 150},
  {"large source, mirrored",        Op::Stretch, Rop::SRCCOPY,  CC, 44,  2, -41,  37, 190,  3, -170, 140, 200, 150},
};
// clang-format on

std::string ModeName(StretchMode mode) { return mode == BW ? "bw" : "cc"; }

// The table, then sweeps over every size from 1 to 64 (plain, mirrored, and
// from a large odd-sized source), where a slip in the stepping shows.
std::vector<Case> AllCases() {
  // A copy, because the sweeps are appended to it; kTable itself is const.
  std::vector<Case> cases(std::begin(kTable), std::end(kTable));
  // Two modes, 64 sizes and three shapes add 2 * 64 * 3 = 384 cases to the table.
  for (StretchMode mode : {BW, CC}) {
    for (int n = 1; n <= 64; ++n) {
      const std::string sweep = "sweep " + ModeName(mode) + " ", size = std::to_string(n);
      // Drawn at (1, 2), the largest size 64 ends at column 65 and row 66, so it still fits the 66
      // x 66 destination and nothing is clipped.
      cases.push_back({sweep + "32->" + size, Op::Stretch, Rop::SRCCOPY, mode, 1, 2, n, n, 0, 0, 32,
                       32, 32, 32, 66, 66});
      // Mirrored in x, with the height falling as the width grows: n = 1 gives 1 x 64 and n = 64
      // gives 64 x 1. Neither extent reaches 0, so the case is one that has to draw.
      cases.push_back({sweep + "32->-" + size, Op::Stretch, Rop::SRCCOPY, mode, 64, 1, -n, 65 - n,
                       0, 0, 32, 32, 32, 32, 66, 66});
      // The two axes get different factors. The width n + 13 ends at 77 and shrinks the 95 source
      // columns throughout, while the height 2 * n shrinks the 59 rows up to n = 29 (58) and
      // enlarges them from n = 30 (60).
      cases.push_back({sweep + "97x61->" + size, Op::Stretch, Rop::SRCCOPY, mode, 0, 0, n + 13,
                       2 * n, 2, 1, 95, 59, 97, 61, 80, 130});
    }
  }
  return cases;
}

// Chosen patterns: every source pixel differs from its neighbours and from
// the destination in every channel, so a wrong pixel, a wrong operation or
// a wrong elimination shows.
Pixel SourcePattern(int x, int y) {
  // The casts come before the products, so these wrap as unsigned numbers instead of overflowing
  // an int.
  const unsigned v =
      (static_cast<unsigned>(x) * 0x9E3779B1u) ^ (static_cast<unsigned>(y) * 0x85EBCA77u);
  // The shift brings high bits down into the 24 that are kept. The mask leaves the fourth byte 0,
  // which Compare relies on for the raster's side. At (0, 0) v is 0 and the pixel is FEDCBA.
  return (v ^ (v >> 13) ^ 0xFEDCBAu) & 0xFFFFFFu;
}

// Depends on x and y alone, because Compare calls it again to learn what a pixel was before the
// drawing. At (1, 0) it gives 89ABCD ^ 010203 = 88A9CE.
Pixel DestinationPattern(int x, int y) {
  return (0x89ABCDu ^ static_cast<unsigned>(x * 0x010203 + y * 0x030102)) & 0xFFFFFFu;
}

// Uses w as the distance between rows, so the surface has to hold its rows top-down and without
// gaps.
void Fill(Surface& s, int w, int h, Pixel (*pattern)(int, int)) {
  s.Resize(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) s.WritablePixels()[y * w + x] = pattern(x, y);
  }
}

void RunOnRaster(const Case& c, Surface& dst, const Surface& src) {
  // The mode is kept in the destination, as in a GDI device context, so it has to be set before
  // the drawing call.
  dst.SetStretchMode(c.mode);
  if (c.op == Op::Bit) {
    // Surface arguments select the raster's functions here; RunOnGdi writes :: and passes device
    // contexts to reach GDI's.
    BitBlt(dst, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.rop);
  } else {
    StretchBlt(dst, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh, c.rop);
  }
}

void RunOnGdi(const Case& c, Surface& dst, const Surface& src) {
  // Has to live until the last GDI call, which draws through its device context. It ends with this
  // function, so Compare reads the surface after the DibDraw is finished.
  const DibDraw draw(dst);
  // SourceDC needs a surface on a DIB pixel store, since a plain memory surface has no device
  // context. That is why wmain gives the source such a store too.
  HDC dstDC = draw.Dc(), srcDC = SourceDC(src);
  // Everything but SRCCOPY becomes paint, so a third operation in the table would need its own
  // branch here.
  const DWORD rop = c.rop == Rop::SRCCOPY ? kGdiSrcCopy : kGdiSrcPaint;
  SetStretchBltMode(dstDC,
                    c.mode == StretchMode::BLACKONWHITE ? kGdiBlackOnWhite : kGdiColorOnColor);
  // The results are not looked at: a call that fails leaves the destination pattern in place, and
  // Compare reports that as a case where GDI drew nothing.
  if (c.op == Op::Bit) {
    ::BitBlt(dstDC, c.dx, c.dy, c.dw, c.dh, srcDC, c.sx, c.sy, rop);
  } else {
    ::StretchBlt(dstDC, c.dx, c.dy, c.dw, c.dh, srcDC, c.sx, c.sy, c.sw, c.sh, rop);
  }
}

bool DrawsNothing(const Case& c) {
  // The source extents count only for stretches. The BitBlt rows hold 0 there, and testing them as
  // well would excuse each of those rows from having to draw.
  return c.dw == 0 || c.dh == 0 || (c.op == Op::Stretch && (c.sw == 0 || c.sh == 0));
}

// The number of differing pixels; the first few are printed.
int Compare(const Case& c, const Surface& ours, const Surface& gdi) {
  int differing = 0, drawn = 0;
  for (int y = 0; y < ours.Height(); ++y) {
    for (int x = 0; x < ours.Width(); ++x) {
      // Only GDI's pixel is masked, as GDI may write the fourth byte. A raster pixel with anything
      // in that byte counts as differing.
      const Pixel a = ours.At(x, y), b = gdi.At(x, y) & 0xFFFFFFu;
      // Judged on GDI's result, which is the reference. Painting may leave single pixels as they
      // were, so one changed pixel is enough to prove the case.
      if (b != DestinationPattern(x, y)) ++drawn;
      if (a == b) continue;
      // Counts first and then compares with the limit, so the ninth difference is counted but not
      // printed.
      if (++differing <= kShownPerCase) {
        std::printf("  %s: (%d, %d) raster %06X gdi %06X (destination was %06X)\n", c.name.c_str(),
                    x, y, a, b, DestinationPattern(x, y));
      }
    }
  }
  if (differing > kShownPerCase) std::printf("  %s: ... %d in all\n", c.name.c_str(), differing);
  // A case meant to draw that leaves the destination as it was proves nothing.
  if (drawn == 0 && !DrawsNothing(c)) {
    std::printf("  %s: GDI drew nothing, so the case proves nothing\n", c.name.c_str());
    // Adds one although no pixel need differ, so that the total is not 0 and the program fails.
    ++differing;
  }
  return differing;
}

}  // namespace

int wmain() {
  // Turns GDI's batching off, so that each call is carried out before it returns. Compare reads
  // the pixels from memory and could otherwise look at them before GDI has drawn.
  GdiSetBatchLimit(1);
  int cases = 0, differing = 0;
  for (const Case& c : AllCases()) {
    // New surfaces for each case, so neither pixels nor a stretch mode carry over from the case
    // before.
    Surface src("src", MakeDibPixelStore()), ours("ours", MakeDibPixelStore()),
        gdi("gdi", MakeDibPixelStore());
    Fill(src, c.srcW, c.srcH, SourcePattern);
    // Both destinations start from the same pattern, because painting mixes it into the result and
    // clipped parts keep it.
    Fill(ours, c.dstW, c.dstH, DestinationPattern);
    Fill(gdi, c.dstW, c.dstH, DestinationPattern);
    RunOnRaster(c, ours, src);
    RunOnGdi(c, gdi, src);
    const int d = Compare(c, ours, gdi);
    if (d > 0) std::printf("%s: %d differing pixels\n", c.name.c_str(), d);
    ++cases;
    differing += d;
  }
  std::printf("crosscheck: %d cases, %d differing pixels\n", cases, differing);
  return differing == 0 ? 0 : 1;
}
