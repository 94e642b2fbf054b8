#include "display/grid.h"

#include <gtest/gtest.h>

#include "display/display_fixture.h"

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
  for (Surface* s : {&d.Pic_Dummy, &d.Pic_Copy, &d.Pic_Null}) {
    EXPECT_EQ(s->Width(), 988);
    EXPECT_EQ(s->Height(), 760);
  }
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
