// A whole fill cycle on a fresh display, for checking that every cell ends up
// holding the icon fed for it, over the screen background.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "display/display_fixture.h"
#include "platform/fakes/synthetic_icons.h"

// The grids a fill must handle, in cells of 38 pixels: landscape, portrait,
// one row and one column.
struct FillScreen {
  int w, h;
};
inline constexpr FillScreen kFillScreens[] = {{266, 152}, {152, 266}, {266, 38}, {38, 190}};

// A display in a blue background (or the one given) whose Display starts
// green (the fill's set-up must replace it), fed one distinct synthetic icon
// per cell. A fill that ORs its icons into their cells shows them as drawn
// only on a black background.
class FillCycle {
 public:
  static constexpr const char* kFile = "C:\\cycle.dll";
  static constexpr ColorRef kBlue = 0x0000FF;

  FillCycle(FillScreen s, int pace, ColorRef background = kBlue)
      : f(s.w, s.h), screen(std::to_string(s.w) + "x" + std::to_string(s.h)) {
    f.settings.icon_Fast = static_cast<std::int16_t>(pace);
    f.settings.back_color = background;
    d = &f.Load();
    d->Display.FillRect(0, 0, d->Display.Width(), d->Display.Height(), 0x00FF00);
    f.icons.AddFile(kFile, d->CellCount);
    d->EffectStart = true;
  }

  // Feeds icons 1 .. CellCount, calling the fill once for each.
  void Run(void (*fill)(DisplayContext&)) {
    for (int j = 1; j <= d->CellCount; ++j) {
      d->Pic_Orgn.Clear();
      f.icons.DrawIcon(kFile, j - 1, d->Pic_Orgn);
      fill(*d);
    }
  }

  // Expects icon j inside cell cellOf(j) on Display and Pic_Dummy, and the
  // background in the margin of both.
  void ExpectEveryCellHolds(const std::function<int(int j)>& cellOf) const {
    ASSERT_EQ(d->PlacedCount, d->CellCount) << screen;
    for (int j = 1; j <= d->CellCount; ++j) {
      const int c = cellOf(j);
      const int x = static_cast<int>(d->CellX[c]) + 16, y = static_cast<int>(d->CellY[c]) + 10;
      const Pixel icon = SyntheticIcons::IconColor(kFile, j - 1);
      EXPECT_EQ(d->Display.At(x, y), icon) << screen << " icon " << j;
      EXPECT_EQ(d->Pic_Dummy.At(x, y), icon) << screen << " icon " << j;
    }
    const Pixel background = PixelFromColorRef(f.settings.back_color);
    EXPECT_EQ(d->Display.At(1, 1), background) << screen << " margin";
    EXPECT_EQ(d->Pic_Dummy.At(1, 1), background) << screen << " margin";
  }

  // Icon j in the j-th cell of the shuffled order.
  int ShuffledCell(int j) const { return d->CellOrder[j]; }

  DisplayFixture f;
  DisplayContext* d = nullptr;
  const std::string screen;
};
