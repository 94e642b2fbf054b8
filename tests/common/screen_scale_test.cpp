/*
 * Checks the scale derived from the screen's DPI and the icon sizes that follow from it.
 */
#include "common/screen_scale.h"

#include <gtest/gtest.h>

TEST(ScreenScale, IsTheDpiOver96AndOneForNoDpi) {
  EXPECT_EQ(ScreenScale(96), 1.0);
  EXPECT_EQ(ScreenScale(120), 1.25);
  EXPECT_EQ(ScreenScale(144), 1.5);
  EXPECT_EQ(ScreenScale(192), 2.0);
  EXPECT_EQ(ScreenScale(0), 1.0);
  EXPECT_EQ(ScreenScale(-96), 1.0);
}

TEST(ScreenScale, TheIconBufferIs32TimesTheScaleRounded) {
  const struct {
    int dpi, edge;
  } cases[] = {{96, 32}, {120, 40}, {144, 48}, {192, 64}, {110, 37}, {72, 24}};
  // For 110 dpi, 32 * 110 / 96 is 36.67, so 37. 72 dpi shows that a scale below 1 shrinks the
  // buffer.
  for (const auto& c : cases) EXPECT_EQ(IconBufferSize(ScreenScale(c.dpi)), c.edge) << c.dpi;
}

TEST(ScreenScale, TheIconLayoutIsScaledToWholePixelsHalvesToEven) {
  const struct {
    double s, iconSize;
    int kankaku;
    double wantSize;
    int wantKankaku;
  } cases[] = {
      {2, 32, 3, 64, 6},
      {1.5, 32, 3, 48, 4},  // 4.5 rounds to 4
      {1.25, 32, 3, 40, 4},
      {1.5, 33, 5, 50, 8},  // 49.5 to 50, 7.5 to 8
      {1.5, 35, 0, 52, 0},
      {2, -6, -1, -12, -2},             // 52.5 to 52; unusable sizes stay unusable
      {2, 30000, 20000, 60000, 32767},  // a margin beyond 16 bits saturates
  };
  for (const auto& c : cases) {
    Settings s;
    s.icon_Size = c.iconSize;
    s.icon_kankaku = static_cast<std::int16_t>(c.kankaku);
    s.CellSize = c.iconSize + 2 * c.kankaku;
    ScaleIconLayout(s, c.s);
    EXPECT_EQ(s.icon_Size, c.wantSize) << c.s << " " << c.iconSize;
    EXPECT_EQ(s.icon_kankaku, c.wantKankaku) << c.s << " " << c.kankaku;
    // The cell is rebuilt from the rounded parts, not scaled itself: at 1.5, 32 and 3 become 48
    // and 4, so the cell is 56, where 38 * 1.5 would be 57.
    EXPECT_EQ(s.CellSize, c.wantSize + 2 * c.wantKankaku) << c.s;
  }
}

TEST(ScreenScale, AtOneTheLayoutStaysExactlyAsLoaded) {
  Settings s;
  s.icon_Size = 0;
  s.icon_kankaku = 3;
  s.CellSize = 0;  // what a test or a damaged store may leave: kept as it is
  // Scale 1 must leave the fields untouched; rebuilding the cell here would give 0 + 2 * 3 = 6.
  ScaleIconLayout(s, 1);
  EXPECT_EQ(s.icon_Size, 0);
  EXPECT_EQ(s.icon_kankaku, 3);
  EXPECT_EQ(s.CellSize, 0);
}
