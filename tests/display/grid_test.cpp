#include "display/grid.h"

#include <gtest/gtest.h>

#include "display/display_fixture.h"
#include "display/icon_feed.h"

TEST(Grid, FitsCellsOf38OnA1024x768Screen) {
  DisplayFixture f;
  DisplayContext& d = f.Load();
  EXPECT_EQ(d.ColCount, 26);
  EXPECT_EQ(d.RowCount, 20);
  EXPECT_EQ(d.CellCount, 520);
  EXPECT_EQ(d.ScreenW, 988);
  EXPECT_EQ(d.ScreenH, 760);
  EXPECT_EQ(d.CenterX, 494);
  EXPECT_EQ(d.CenterY, 380);
  const Rect box = f.host.FindPicture("Display")->Bounds();
  EXPECT_EQ(box.left, 18);
  EXPECT_EQ(box.top, 4);
  EXPECT_EQ(box.Width(), 988);
  EXPECT_EQ(box.Height(), 760);
  for (Surface* s : {&d.Pic_Dummy, &d.Pic_Null}) {
    EXPECT_EQ(s->Width(), 988);
    EXPECT_EQ(s->Height(), 760);
  }
  EXPECT_EQ(d.Pic_Copy.Width(), 0);  // the snapshot takes its turn when the grid is full
  EXPECT_EQ(d.Pic_Orgn.Width(), 32);
  EXPECT_EQ(d.Display.GetStretchMode(), StretchMode::COLORONCOLOR);
  EXPECT_EQ(d.Pic_Null.GetStretchMode(), StretchMode::BLACKONWHITE);
}

TEST(Grid, NumbersCellsDownTheColumns) {
  DisplayFixture f;
  DisplayContext& d = f.Load();
  ASSERT_EQ(d.CellX.size(), 521u);
  EXPECT_EQ(d.CellX[1], 3);
  EXPECT_EQ(d.CellY[1], 3);
  EXPECT_EQ(d.CellY[20], 19 * 38 + 3);  // last row of column 0
  EXPECT_EQ(d.CellX[21], 38 + 3);       // first row of column 1
  EXPECT_EQ(d.CellY[21], 3);
  EXPECT_EQ(d.CellX[520], 25 * 38 + 3);
  EXPECT_EQ(d.CellY[520], 19 * 38 + 3);
}

TEST(Grid, UnusableCellSizesGiveAnEmptyGrid) {
  for (double iconSize : {-6.0, -20.0, 2000.0}) {  // cell sizes 0, -14 and 2006
    DisplayFixture f;
    f.settings.icon_Size = iconSize;
    f.settings.CellSize = iconSize + 2 * f.settings.icon_kankaku;
    DisplayContext& d = f.Load();
    EXPECT_EQ(d.CellCount, 0) << iconSize;
    EXPECT_EQ(d.ColCount, 0) << iconSize;
    EXPECT_EQ(d.Display.Width(), 0) << iconSize;
  }
}

TEST(Grid, BackgroundColoursComeFromTheSettings) {
  DisplayFixture f;
  f.settings.back_color = 0xFF0000;  // blue
  f.settings.icon_color = 0x0000FF;  // red
  DisplayContext& d = f.Load();
  EXPECT_EQ(d.Display.At(0, 0), 0x000000FFu);
  EXPECT_EQ(d.Pic_Null.At(500, 500), 0x000000FFu);
  EXPECT_EQ(d.Pic_Orgn.At(5, 5), 0x00FF0000u);
}

// At 200 % a 3840 x 2160 screen holds the grid of a 1920 x 1080 screen at
// 100 %: the same cells, every length twice as long, icons drawn into a
// 64-pixel buffer.
TEST(Grid, AScaledScreenGetsTheGridOfAScreenThatManyTimesSmaller) {
  DisplayFixture small(1920, 1080);
  const DisplayContext& a = small.Load();
  DisplayFixture large(3840, 2160);
  large.host.SetDpi(192);
  const DisplayContext& b = large.Load();
  EXPECT_EQ(a.ColCount, 50);
  EXPECT_EQ(a.RowCount, 28);
  EXPECT_EQ(b.ColCount, 50);
  EXPECT_EQ(b.RowCount, 28);
  EXPECT_EQ(b.scale, 2.0);
  EXPECT_EQ(b.settings.icon_Size, 64);
  EXPECT_EQ(b.settings.icon_kankaku, 6);
  EXPECT_EQ(b.settings.CellSize, 76);
  EXPECT_EQ(b.ScreenW, 2 * a.ScreenW);
  EXPECT_EQ(b.ScreenH, 2 * a.ScreenH);
  for (int k : {1, 29, b.CellCount}) {
    EXPECT_EQ(b.CellX[k], 2 * a.CellX[k]) << k;
    EXPECT_EQ(b.CellY[k], 2 * a.CellY[k]) << k;
  }
  EXPECT_EQ(b.Pic_Orgn.Width(), 64);
  EXPECT_EQ(b.Pic_Orgn.Height(), 64);
  const Rect box = large.host.FindPicture("Display")->Bounds();
  EXPECT_EQ(box.left, (3840 - 3800) / 2);
  EXPECT_EQ(box.top, (2160 - 2128) / 2);
}

TEST(Grid, TheIconBufferIs32TimesTheScale) {
  for (const auto& [dpi, edge] : {std::pair{96, 32}, {120, 40}, {144, 48}, {192, 64}}) {
    DisplayFixture f;
    f.host.SetDpi(dpi);
    DisplayContext& d = f.Load();
    EXPECT_EQ(d.Pic_Orgn.Width(), edge) << dpi;
    EXPECT_EQ(d.Pic_Orgn.Height(), edge) << dpi;
  }
}

// The scaled layout lives in the display's memory only: the store keeps the
// user's texts, and nothing is written to it.
TEST(Grid, AScaledDisplayLeavesTheStoredSettingsAsTheyWere) {
  MemorySettingsStore store;
  store.Write(SettingsAppName, SettingsSectionName, "icon_Size", " 40");
  store.Write(SettingsAppName, SettingsSectionName, "icon_kankaku", " 5");
  DisplayFixture f;
  LoadSettings(store, f.settings);
  f.host.SetDpi(144);
  f.UseFiles({{"C:\\a.dll", 3}});
  f.EndAtFrame(200);
  EXPECT_TRUE(f.Run());
  EXPECT_EQ(f.form.Context().settings.icon_Size, 60);
  EXPECT_EQ(store.WriteCount(), 2);
  EXPECT_EQ(store.Read(SettingsAppName, SettingsSectionName, "icon_Size", ""), " 40");
  EXPECT_EQ(store.Read(SettingsAppName, SettingsSectionName, "icon_kankaku", ""), " 5");
  EXPECT_EQ(store.Size(), 2u);
}

// At 200 % the icon fills its 64-pixel buffer and reaches the holding strip
// whole, not as an enlarged corner.
TEST(Grid, AScaledIconReachesTheHoldingStripWhole) {
  DisplayFixture f(456, 304);
  f.host.SetDpi(192);
  f.icons.AddFile("C:\\a.dll", 1);
  DisplayContext& d = f.Load();
  d.forcedFill = 8;  // the zoom drop keeps the first icons in its strip
  ShowIconsOf(d, f.icons, "C:\\a.dll");
  const Pixel icon = SyntheticIcons::IconColor("C:\\a.dll", 0);
  const int top = 6;  // the first slot's y: the margin, 3 x 2
  EXPECT_EQ(d.Pic_Orgn.At(60, 32), icon);
  EXPECT_EQ(d.Pic_Null.At(60, top + 32), icon);  // the disc's right edge
  EXPECT_EQ(d.Pic_Null.At(32, top + 60), icon);  // and its bottom
  EXPECT_EQ(d.Pic_Null.At(2, top + 2), 0u);      // a clear corner shows icon_color
}
