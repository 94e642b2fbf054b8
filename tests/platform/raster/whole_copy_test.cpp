// Whole-image copies between surfaces known equal copy only where either was
// written since: the pixels must be those of a full copy after any drawing.
#include <gtest/gtest.h>

#include <array>

#include "platform/raster/surface.h"
#include "surface_test_util.h"

namespace {

constexpr int kW = 37, kH = 23;

// The same drawing steps applied to surfaces that take whole copies through
// BitBlt (and so may copy only the differences) and to reference surfaces
// that always copy every pixel.
struct Worlds {
  std::array<SizedSurface, 3> fast{{{kW, kH}, {kW, kH}, {kW, kH}}};
  std::array<SizedSurface, 3> plain{{{kW, kH}, {kW, kH}, {kW, kH}}};
  SizedSurface odd{kW + 3, kH - 2};  // another size: never a whole copy

  void Step(TestRandom& r) {
    const int a = r.Below(3), b = r.Below(3);
    const int x = r.Below(kW + 10) - 5, y = r.Below(kH + 10) - 5;
    const int w = r.Below(20) - 4, h = r.Below(20) - 4;
    const Rop rop = r.Below(3) ? Rop::SRCCOPY : Rop::SRCPAINT;
    switch (r.Below(7)) {
      case 0:
      case 1:  // a whole copy, the frames' restore and commit
        BitBlt(fast[a], 0, 0, kW, kH, fast[b], 0, 0, Rop::SRCCOPY);
        if (a != b) plain[a].CopyFrom(plain[b]);
        break;
      case 2: {
        const ColorRef c = r.Next() & 0xFFFFFF;
        fast[a].FillRect(x, y, x + w, y + h, c);
        plain[a].FillRect(x, y, x + w, y + h, c);
        break;
      }
      case 3: {
        const int sx = r.Below(kW), sy = r.Below(kH);
        BitBlt(fast[a], x, y, w, h, fast[b], sx, sy, rop);
        BitBlt(plain[a], x, y, w, h, plain[b], sx, sy, rop);
        break;
      }
      case 4: {
        const int sw = r.Below(30) - 8, sh = r.Below(30) - 8;
        StretchBlt(fast[a], x, y, w, h, fast[b], 1, 2, sw, sh, rop);
        StretchBlt(plain[a], x, y, w, h, plain[b], 1, 2, sw, sh, rop);
        break;
      }
      case 5: {
        const Pixel p = r.Next() & 0xFFFFFF;
        const int at = r.Below(kW * kH);
        fast[a].WritablePixels()[at] = p;
        plain[a].WritablePixels()[at] = p;
        break;
      }
      case 6:
        BitBlt(fast[a], x, y, w, h, odd, 0, 0, rop);
        BitBlt(plain[a], x, y, w, h, odd, 0, 0, rop);
        break;
    }
  }
};

TEST(WholeCopyTest, GivesTheFullCopysPixelsAfterAnyDrawing) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    TestRandom r(seed);
    Worlds w;
    FillWith(w.odd, [](int x, int y) { return static_cast<Pixel>(x * 977 + y * 131); });
    for (int i = 0; i < 3; ++i) {
      FillWith(w.fast[i], [i](int x, int y) { return static_cast<Pixel>(x + 40 * y + 5000 * i); });
      FillWith(w.plain[i], [i](int x, int y) { return static_cast<Pixel>(x + 40 * y + 5000 * i); });
    }
    for (int step = 0; step < 400; ++step) {
      w.Step(r);
      for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(PixelsOf(w.fast[i]), PixelsOf(w.plain[i]))
            << "seed " << seed << " step " << step << " surface " << i;
      }
    }
  }
}

TEST(WholeCopyTest, ARestoreAfterASmallDrawingTouchesOnlyItsArea) {
  SizedSurface display(200, 100), dummy(200, 100), icon(8, 8);
  BitBlt(display, 0, 0, 200, 100, dummy, 0, 0, Rop::SRCCOPY);
  display.MarkPresented();
  BitBlt(display, 10, 20, 8, 8, icon, 0, 0, Rop::SRCPAINT);
  BitBlt(display, 0, 0, 200, 100, dummy, 0, 0, Rop::SRCCOPY);
  const WrittenArea& shown = display.Unpresented();
  ASSERT_FALSE(shown.All());
  ASSERT_EQ(shown.end() - shown.begin(), 1);
  EXPECT_EQ(shown.begin()->left, 10);
  EXPECT_EQ(shown.begin()->top, 20);
  EXPECT_EQ(shown.begin()->right, 18);
  EXPECT_EQ(shown.begin()->bottom, 28);
}

}  // namespace
