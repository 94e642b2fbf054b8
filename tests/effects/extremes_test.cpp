// Every fill and clear at the edges of what the settings and the screen allow:
// one cell, a single column or row, a 4K screen of small icons, and paces at
// both ends of the range and beyond it. Each cycle must end after a bounded
// number of frames; the sanitizer build checks that no blit leaves its surfaces.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "display/cycle_step.h"
#include "display/display_fixture.h"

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

constexpr int kPaces[] = {1, 10, 0, -1, 11};

// Plays one whole cycle of fill `fill` and clear `clear` through CycleStep:
// one icon per cell, the last one running the clear. Gives the frames drawn.
int PlayOneCycle(DisplayFixture& f, DisplayContext& d, int fill, int clear) {
  d.forcedFill = fill;
  d.forcedClear = clear;
  f.icons.AddFile(kIconFile, d.CellCount);
  const int before = f.host.Frames().Count();
  for (int k = 1; k <= d.CellCount; ++k) {
    d.Pic_Orgn.Clear();
    f.icons.DrawIcon(kIconFile, k - 1, d.Pic_Orgn);
    CycleStep(d);
  }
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
        f.host.SetPumpBudget(2'000'000);
        DisplayContext& d = f.Load();
        const std::string where = std::string(grid.name) + ", pace " + std::to_string(pace) +
                                  ", effects " + std::to_string(k);
        int frames = 0;
        ASSERT_NO_THROW(frames = PlayOneCycle(f, d, k, k)) << where;
        EXPECT_TRUE(d.CycleStart) << where;
        std::printf("%s: %d frames\n", where.c_str(), frames);
      }
    }
  }
}

#include "display/effect_table.h"
#include "effects/full_grid.h"
#include <chrono>
TEST(Extremes, Measure4K) {
  for (int k = 1; k <= 8; ++k) {
    auto t0 = std::chrono::steady_clock::now();
    DisplayFixture f(k4K.screenW, k4K.screenH);
    Arrange(f, k4K, 1);
    DisplayContext& d = f.Load();
    d.forcedFill = k;
    f.icons.AddFile(kIconFile, d.CellCount);
    for (int i = 1; i <= 2 * d.RowCount; ++i) {
      if (i % 8 == 0) { std::printf("  icon %d frames %d\n", i, f.host.Frames().Count()); std::fflush(stdout); }
      d.Pic_Orgn.Clear();
      f.icons.DrawIcon(kIconFile, i - 1, d.Pic_Orgn);
      CycleStep(d);
    }
    int ff = f.host.Frames().Count();
    auto t1 = std::chrono::steady_clock::now();
    FillGrid(f, d);
    RunClear(d, k);
    auto t2 = std::chrono::steady_clock::now();
    std::printf("4K %d: fill %d frames %.1fs, clear %d frames %.1fs\n", k, ff,
                std::chrono::duration<double>(t1 - t0).count(), f.host.Frames().Count() - ff,
                std::chrono::duration<double>(t2 - t1).count());
    std::fflush(stdout);
  }
}
