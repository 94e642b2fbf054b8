/*
 * Checks when the display draws random colours and which table entries it can reach.
 */
#include "display/apply_colors.h"

#include <gtest/gtest.h>

#include <set>

#include "display/display_fixture.h"

TEST(ApplyColors, RandomColoursComeFromTheTableButNeverWhite) {
  std::set<ColorRef> seen;
  for (float u : {0.0f, 0.5f, 0.9999999f}) {
    DisplayFixture f;
    f.settings.color_rdm1 = 1;
    f.settings.color_rdm2 = 1;
    // The first draw picks the background, the second the icon colour. Spread over 15 entries, 0.5
    // gives 7.5 and so entry 7, and 0.9999999 gives entry 14.
    f.random.Queue({u, 0.0f});
    f.Load();
    seen.insert(f.settings.back_color);
    EXPECT_EQ(f.settings.icon_color, TableColor(0));
  }
  EXPECT_TRUE(seen.count(TableColor(0)));
  EXPECT_TRUE(seen.count(TableColor(7)));
  EXPECT_TRUE(seen.count(TableColor(14)));  // the last colour drawn: never 15, white
  EXPECT_FALSE(seen.count(TableColor(15)));
}

TEST(ApplyColors, OnlyExactlyOneAsksForARandomColour) {
  DisplayFixture f;
  f.settings.color_rdm1 = -1;
  f.settings.back_color = 0x123456;
  f.Load();
  EXPECT_EQ(f.settings.back_color, 0x123456u);
  EXPECT_EQ(f.random.Draws(), 0);
}
