// Every fill and clear at the edges of what the settings and the screen allow:
// one cell, a single column or row, a 4K screen of small icons, and paces at
// both ends of the range and beyond it. Each cycle must end after a bounded
// number of frames; the sanitizer build checks that no blit leaves its surfaces.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "display/cycle_step.h"
#include "display/display_fixture.h"
#include "display/effect_table.h"
#include "effects/full_grid.h"

namespace {

constexpr const char* kIconFile = "C:\\extremes.dll";

struct GridCase {
  const char* name;
  int screenW, screenH;
  double iconSize;
};

// Cells of 38 pixels (32-pixel icons), or 30 on the 4K screen (24-pixel icons).
constexpr GridCase kSmallGrids[] = {
    {"1 x 1", 38, 38, 32},
    {"1 x 7", 38, 7 * 38, 32},
    {"7 x 1", 7 * 38, 38, 32},
};
constexpr GridCase k4K = {"4K", 3840, 2160, 24};

// The pace's range is 1..10; 0, -1 and 11 lie outside it.
constexpr int kPaces[] = {1, 10, 0, -1, 11};

// Far above the longest cycle these grids need (about 3700 frames), far below
// a loop that never ends; the pump budget stops such a loop inside the test.
constexpr int kFrameBound = 10'000;
constexpr std::int64_t kPumpBudget = 1'000'000;

// Hands `count` distinct icons to CycleStep, as the feed would.
void FeedIcons(DisplayFixture& f, DisplayContext& d, int count) {
  f.icons.AddFile(kIconFile, count);
  for (int k = 1; k <= count; ++k) {
    d.Pic_Orgn.Clear();
    f.icons.DrawIcon(kIconFile, k - 1, d.Pic_Orgn);
    CycleStep(d);
  }
}

// Plays one whole cycle of fill `fill` and clear `clear`: one icon per cell,
// the last one running the clear. Gives the frames drawn.
int PlayOneCycle(DisplayFixture& f, DisplayContext& d, int fill, int clear) {
  d.forcedFill = fill;
  d.forcedClear = clear;
  const int before = f.host.Frames().Count();
  FeedIcons(f, d, d.CellCount);
  return f.host.Frames().Count() - before;
}

void Arrange(DisplayFixture& f, const GridCase& grid, int pace) {
  f.settings.icon_Size = grid.iconSize;
  f.settings.icon_kankaku = 3;
  f.settings.CellSize = grid.iconSize + 6;
  f.settings.icon_Fast = static_cast<std::int16_t>(pace);
  f.settings.Pc_Spec = 0;
}

}  // namespace

TEST(Extremes, EveryPairEndsItsCycleOnTinyGridsAtAnyPace) {
  for (const GridCase& grid : kSmallGrids) {
    for (int pace : kPaces) {
      for (int k = 1; k <= 8; ++k) {
        DisplayFixture f(grid.screenW, grid.screenH);
        Arrange(f, grid, pace);
        f.host.SetPumpBudget(kPumpBudget);
        DisplayContext& d = f.Load();
        const std::string where = std::string(grid.name) + ", pace " + std::to_string(pace) +
                                  ", effects " + std::to_string(k);
        int frames = 0;
        ASSERT_NO_THROW(frames = PlayOneCycle(f, d, k, k)) << where;
        EXPECT_TRUE(d.CycleStart) << where;
        EXPECT_GT(frames, 0) << where;
        EXPECT_LE(frames, kFrameBound) << where;
        EXPECT_EQ(d.Display.Width(), RoundHalfEven(d.ScreenW)) << where;
        EXPECT_EQ(d.Display.Height(), RoundHalfEven(d.ScreenH)) << where;
      }
    }
  }
}

// A full cycle of 9216 icons would take minutes on the sanitizer build, so on
// the 4K screen each fill takes two columns' worth of icons (enough for every
// fill to draw), and only the ring dances and fly-out, which throw icons past
// every edge, clear a full grid.
TEST(Extremes, FillsDrawTheirFirstIconsOnA4KScreen) {
  for (int k = 1; k <= 8; ++k) {
    DisplayFixture f(k4K.screenW, k4K.screenH);
    Arrange(f, k4K, 1);
    f.host.SetPumpBudget(kPumpBudget);
    DisplayContext& d = f.Load();
    ASSERT_EQ(d.CellCount, 128 * 72);
    d.forcedFill = k;
    ASSERT_NO_THROW(FeedIcons(f, d, 2 * d.RowCount)) << "fill " << k;
    EXPECT_GT(f.host.Frames().Count(), 0) << "fill " << k;
    EXPECT_LE(f.host.Frames().Count(), kFrameBound) << "fill " << k;
  }
}

TEST(Extremes, RingDancesAndFlyOutEndOnA4KScreen) {
  DisplayFixture f(k4K.screenW, k4K.screenH);
  Arrange(f, k4K, 1);
  f.host.SetPumpBudget(kPumpBudget);
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  ASSERT_NO_THROW(RunClear(d, 2));
  EXPECT_GT(f.host.Frames().Count(), 0);
  EXPECT_LE(f.host.Frames().Count(), kFrameBound);
}
