// A surface known to hold one colour skips a whole fill of that colour and
// copies itself by filling: after any mix of drawing, whole fills, clears and
// whole copies the pixels must be those of surfaces that always do the work.
#include <gtest/gtest.h>

#include <array>

#include "platform/raster/surface.h"
#include "surface_test_util.h"

namespace {

constexpr int kW = 29, kH = 17;
constexpr std::array<ColorRef, 2> kColors = {0x000000, 0x80FF20};

// The same steps on surfaces that may take the shortcuts and on references
// written pixel by pixel wherever a whole image changes.
struct Worlds {
  std::array<SizedSurface, 3> fast{{{kW, kH}, {kW, kH}, {kW, kH}}};
  std::array<SizedSurface, 3> reference{{{kW, kH}, {kW, kH}, {kW, kH}}};

  void Step(TestRandom& r) {
    const int a = r.Below(3), b = r.Below(3);
    const ColorRef color = kColors[r.Below(2)];
    const int x = r.Below(kW) - 4, y = r.Below(kH) - 4;
    switch (r.Below(6)) {
      case 0:  // a whole fill, corners as FillDisplay passes them
        fast[a].FillRect(0, 0, kW, kH, color);
        FillWith(reference[a], [&](int, int) { return PixelFromColorRef(color); });
        break;
      case 1:
        fast[a].SetBackColor(color);
        FillWith(reference[a], [&](int, int) { return PixelFromColorRef(color); });
        break;
      case 2:  // a whole copy, by BitBlt or CopyFrom
        if (r.Below(2)) {
          BitBlt(fast[a], 0, 0, kW, kH, fast[b], 0, 0, Rop::SRCCOPY);
        } else {
          fast[a].CopyFrom(fast[b]);
        }
        if (a != b) FillWith(reference[a], [&](int px, int py) { return reference[b].At(px, py); });
        break;
      case 3:
        fast[a].FillRect(x, y, x + 6, y + 5, color);
        reference[a].FillRect(x, y, x + 6, y + 5, color);
        break;
      case 4: {
        const Rop rop = r.Below(2) ? Rop::SRCCOPY : Rop::SRCPAINT;
        BitBlt(fast[a], x, y, 7, 6, fast[b], 3, 2, rop);
        BitBlt(reference[a], x, y, 7, 6, reference[b], 3, 2, rop);
        break;
      }
      case 5:
        StretchBlt(fast[a], x, y, 9, 9, fast[b], 1, 1, 4, 4, Rop::SRCPAINT);
        StretchBlt(reference[a], x, y, 9, 9, reference[b], 1, 1, 4, 4, Rop::SRCPAINT);
        break;
    }
  }
};

TEST(PlainImageTest, GivesThePixelsOfTheFullWorkAfterAnyDrawing) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    TestRandom r(seed);
    Worlds w;
    for (int step = 0; step < 300; ++step) {
      w.Step(r);
      for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(PixelsOf(w.fast[i]), PixelsOf(w.reference[i]))
            << "seed " << seed << " step " << step << " surface " << i;
      }
    }
  }
}

TEST(PlainImageTest, APixelWrittenDirectlyEndsThePlainImage) {
  SizedSurface s(4, 3);
  s.FillRect(0, 0, 4, 3, kColors[1]);
  s.WritablePixels()[5] = 0x123456;
  s.FillRect(0, 0, 4, 3, kColors[1]);
  EXPECT_EQ(s.At(1, 1), PixelFromColorRef(kColors[1]));
}

// A fill's frame: the committed picture is plain, an icon is drawn and the
// picture committed again, which copies only the icon; the next fresh start
// must still fill.
TEST(PlainImageTest, ACommitOfOneIconEndsThePlainImage) {
  SizedSurface display(40, 30), dummy(40, 30), icon(8, 8);
  icon.SetBackColor(kColors[1]);
  display.FillRect(0, 0, 40, 30, kColors[0]);
  BitBlt(dummy, 0, 0, 40, 30, display, 0, 0, Rop::SRCCOPY);
  BitBlt(display, 5, 6, 8, 8, icon, 0, 0, Rop::SRCCOPY);
  BitBlt(dummy, 0, 0, 40, 30, display, 0, 0, Rop::SRCCOPY);
  dummy.FillRect(0, 0, 40, 30, kColors[0]);
  EXPECT_EQ(dummy.At(6, 7), PixelFromColorRef(kColors[0]));
}

}  // namespace
