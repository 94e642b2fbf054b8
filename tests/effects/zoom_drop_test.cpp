/*
 * Checks the zoom drop by feeding it icons one call at a time and counting the refreshes, reading
 * its state or comparing the finished screen. Icons gather until a column's worth, RowCount, is
 * complete; that group then flies and lands together. EffectStart has to be set before the first
 * call.
 */
#include "effects/fill/zoom_drop.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/display_fixture.h"
#include "display/effect_table.h"
#include "effects/fill_cycle.h"

namespace {

// Feeds one column's worth of icons (a group) and gives the refreshes it made.
int FramesOfOneGroup(DisplayFixture& f, DisplayContext& d) {
  const int before = f.host.Frames().Count();
  for (int i = 0; i < d.RowCount; ++i) FillZoomDrop(d);
  return f.host.Frames().Count() - before;
}

}  // namespace

TEST(ZoomDrop, FramesPerGroupFollowThePace) {
  const struct {
    int pace;
    double iconSize;
    int flightFrames;
  } cases[] = {{4, 32, 6}, {1, 32, 5}, {10, 32, 37}, {3, 24, 7}, {11, 32, 37}, {32767, 32, 37}};
  // Paces 11 and 32767 give the 37 frames of pace 10, so higher paces are capped there.
  for (const auto& c : cases) {
    DisplayFixture f;
    f.settings.icon_Fast = static_cast<std::int16_t>(c.pace);
    f.settings.icon_Size = c.iconSize;
    f.settings.CellSize = c.iconSize + 6;
    DisplayContext& d = f.Load();
    d.EffectStart = true;
    // Each group: its flight frames, then the landing frame.
    EXPECT_EQ(FramesOfOneGroup(f, d), c.flightFrames + 1) << "pace " << c.pace;
    EXPECT_EQ(FramesOfOneGroup(f, d), c.flightFrames + 1) << "pace " << c.pace;
  }
}

TEST(ZoomDrop, StartSizeIsTheFirstPowerOfTheFactorAtLeastSixTimes) {
  DisplayFixture f;
  f.settings.icon_Fast = 4;
  DisplayContext& d = f.Load();
  d.EffectStart = true;
  FillZoomDrop(d);
  // At pace 4 the factor is 1.35: its fifth power, about 4.48, is below six and its sixth, about
  // 6.05, is the first above, so the start width is about 193.7.
  EXPECT_NEAR(d.effects.zoomDrop.ZoomStartW, 32 * std::pow(1.35, 6), 1e-9);
  EXPECT_EQ(d.effects.zoomDrop.ZoomStartW, d.effects.zoomDrop.ZoomStartH);
  // The icon counts as placed while it still waits for its group to fill.
  EXPECT_EQ(d.PlacedCount, 1);
  EXPECT_EQ(d.effects.zoomDrop.ZoomCount, 1);
}

TEST(ZoomDrop, EveryIconLandsInItsShuffledCell) {
  for (const FillScreen s : kFillScreens) {
    FillCycle cycle(s, 4, 0x000000);  // the icons settle ORed over the picture
    cycle.Run(FillZoomDrop);
    cycle.ExpectEveryCellHolds([&](int j) { return cycle.ShuffledCell(j); });
  }
}

TEST(ZoomDrop, OneRowGridFliesEveryIconAlone) {
  DisplayFixture f(1024, 38);
  DisplayContext& d = f.Load();
  ASSERT_EQ(d.RowCount, 1);
  d.EffectStart = true;
  // With one row each call completes a group: 6 flight frames and the landing frame.
  EXPECT_EQ(FramesOfOneGroup(f, d), 7);
  EXPECT_EQ(FramesOfOneGroup(f, d), 7);
}
