#include "effects/fill/column_cartwheel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "display/display_fixture.h"
#include "effects/fill_cycle.h"
#include "effects/scripted_shuffle.h"

namespace {

// Feeds one column's worth of icons and gives the refreshes it made.
int FramesOfOneColumn(DisplayFixture& f, DisplayContext& d) {
  const int before = f.host.Frames().Count();
  for (int i = 0; i < d.RowCount; ++i) FillColumnCartwheel(d);
  return f.host.Frames().Count() - before;
}

// The draw forcing mode `mode` of the next column.
float ModeDraw(int mode) { return (mode + 0.5f) / 4; }

// The icon blits of a frame, those from the holding strip, by row: entry r is
// the blit of the slot of row r.
std::vector<DrawOp> RowOps(const DisplayContext& d, const Frame& frame) {
  std::vector<DrawOp> ops(d.RowCount);
  std::vector<bool> seen(d.RowCount, false);
  for (const DrawOp& op : frame.ops) {
    if (op.src != d.Pic_Null.Name()) continue;
    const int r = static_cast<int>((op.sy - d.settings.icon_kankaku) / d.settings.CellSize);
    EXPECT_FALSE(seen[r]) << "row " << r << " drawn twice";
    seen[r] = true;
    ops[r] = op;
  }
  for (int r = 0; r < d.RowCount; ++r) EXPECT_TRUE(seen[r]) << "row " << r << " not drawn";
  return ops;
}

// Loads a display, starts the cycle, forces the column order and the first column's mode,
// and keeps the blits of every frame.
DisplayContext& StartWithColumn(DisplayFixture& f, const std::vector<int>& order, int mode) {
  DisplayContext& d = f.Load();
  d.EffectStart = true;
  QueueShuffle(f.random, order);
  f.random.Queue(ModeDraw(mode));
  f.host.Frames().keepFrames = true;
  f.host.Frames().keepOps = true;
  return d;
}

}  // namespace

TEST(ColumnCartwheel, EveryColumnTakesSixtyTwoFramesAtEveryPace) {
  for (int pace : {1, 4, 10, 0, -5, 11, 32767}) {
    for (int mode = 0; mode < 4; ++mode) {
      DisplayFixture f(190, 152);  // 5 x 4 cells
      f.settings.icon_Fast = static_cast<std::int16_t>(pace);
      DisplayContext& d = f.Load();
      d.EffectStart = true;
      QueueShuffle(f.random, {1, 2, 3, 4, 5});
      f.random.Queue(ModeDraw(mode));
      EXPECT_EQ(FramesOfOneColumn(f, d), 62) << "pace " << pace << " mode " << mode;
      EXPECT_EQ(FramesOfOneColumn(f, d), 62) << "pace " << pace << " mode " << mode;
      EXPECT_EQ(d.effects.columnCartwheel.WheelSlot, d.RowCount);
      EXPECT_EQ(d.PlacedCount, 2 * d.RowCount);
    }
  }
}

TEST(ColumnCartwheel, CollectingAnIconDrawsNothingAndFillsItsRowsEntries) {
  DisplayFixture f(190, 152);  // 5 x 4 cells of 38, margins 3
  DisplayContext& d = f.Load();
  d.EffectStart = true;
  FillColumnCartwheel(d);
  FillColumnCartwheel(d);
  const ColumnCartwheelState& w = d.effects.columnCartwheel;
  EXPECT_EQ(f.host.Frames().Count(), 0);
  EXPECT_EQ(d.PlacedCount, 2);
  EXPECT_EQ(w.WheelSlot, 2);
  EXPECT_EQ(w.WheelColumn, 0);
  EXPECT_DOUBLE_EQ(w.WheelLift, (152.0 - 38) / 30);
  const std::vector<double> stripY = {0, 0, 79, 117}, fromBottom = {0, 0, 38, 0},
                            fromTop = {0, 0, 76, 114};
  EXPECT_EQ(w.WheelStripY, stripY);
  EXPECT_EQ(w.WheelFromBottom, fromBottom);
  EXPECT_EQ(w.WheelFromTop, fromTop);
}

TEST(ColumnCartwheel, ColumnStartsUprightAtAnEdgeColumnTurnsOnceAndStandsUprightInItsColumn) {
  // 6 x 4 cells of 38 (icons 32, margins 3): ScreenW 228, ScreenH 152.
  const double k = 3, cell = 38, lastX = 228 - 3 - 32;
  const struct {
    int mode;
    int target;     // the column's number
    double startX;  // the column's x in the first frame
    int pivot;      // the pivot's row
  } cases[] = {{0, 3, k, 3}, {1, 3, k, 0},     {2, 3, lastX, 3}, {3, 3, lastX, 0}, {0, 1, k, 3},
               {1, 1, k, 0}, {2, 6, lastX, 3}, {3, 6, lastX, 0}, {2, 1, lastX, 3}, {1, 6, k, 0}};
  for (const auto& c : cases) {
    DisplayFixture f(228, 152);
    std::vector<int> order = {1, 2, 3, 4, 5, 6};
    std::swap(order[0], order[c.target - 1]);
    DisplayContext& d = StartWithColumn(f, order, c.mode);
    ASSERT_EQ(FramesOfOneColumn(f, d), 62);
    const std::string which = "mode " + std::to_string(c.mode) + " to " + std::to_string(c.target);
    const std::vector<Frame>& frames = f.host.Frames().Frames();
    const double tx = cell * (c.target - 1) + k;
    const int far = 3 - c.pivot;  // the row at the other end of the column
    auto expectNear = [&](const DrawOp& op, double x, double y, const std::string& when) {
      EXPECT_LE(std::abs(op.dx - x), 1) << when << " " << which << " x " << op.dx;
      EXPECT_LE(std::abs(op.dy - y), 1) << when << " " << which << " y " << op.dy;
    };
    for (int n = 0; n <= 60; ++n) {
      const std::vector<DrawOp> ops = RowOps(d, frames[n]);
      for (const DrawOp& op : ops) EXPECT_EQ(op.rop, Rop::SRCPAINT);
      // The pivot slides evenly to the column's x, hopping to the far edge row and back.
      const double pivotX = c.startX + (tx - c.startX) * n / 60;
      const double hop = (152 - cell) * (n <= 30 ? n : 60 - n) / 30;
      const double pivotY = c.pivot == 3 ? 152 - k - 32 - hop : k + hop;
      expectNear(ops[c.pivot], pivotX, pivotY, "pivot " + std::to_string(n));
    }
    // Upright in its own rows first and last; upside down about the pivot midway.
    const std::vector<DrawOp> first = RowOps(d, frames[0]);
    const std::vector<DrawOp> middle = RowOps(d, frames[30]);
    const std::vector<DrawOp> last = RowOps(d, frames[60]);
    for (int r = 0; r < 4; ++r) {
      expectNear(first[r], c.startX, cell * r + k, "first row " + std::to_string(r));
      expectNear(middle[r], tx / 2 + c.startX / 2, cell * (3 - r) + k,
                 "middle row " + std::to_string(r));
      expectNear(last[r], tx, cell * r + k, "last row " + std::to_string(r));
    }
    // A quarter of the turn in, the far icon lies level with the pivot on the side the
    // column travels to: right from the first column, left from the last.
    const std::vector<DrawOp> quarter = RowOps(d, frames[15]);
    const double side = (c.mode < 2 ? 1 : -1) * 3 * cell;
    EXPECT_LE(std::abs(quarter[far].dx - quarter[c.pivot].dx - side), 1) << which;
    EXPECT_LE(std::abs(quarter[far].dy - quarter[c.pivot].dy), 1) << which;
    // The final frame sets the whole strip column down opaque at the column's x.
    const Frame& placed = frames[61];
    ASSERT_EQ(placed.ops.size(), 2u) << which;  // the restore, then the strip column
    const DrawOp& strip = placed.ops[1];
    EXPECT_EQ(strip.src, d.Pic_Null.Name());
    EXPECT_EQ(strip.rop, Rop::SRCCOPY);
    EXPECT_EQ(strip.sx, 0);
    EXPECT_EQ(strip.sy, 0);
    EXPECT_EQ(strip.sw, 32);
    EXPECT_EQ(strip.sh, 152);
    EXPECT_EQ(strip.dx, tx);
    EXPECT_EQ(strip.dy, 0);
    EXPECT_EQ(d.effects.columnCartwheel.WheelColumn, 1);
  }
}

TEST(ColumnCartwheel, ColumnBoundForColumnTenOnALargeGridEndsWithItsPivotOverIt) {
  // 28 x 21 cells of 36 pixels (icons 32, margins 2): tx = 326.
  for (int mode = 0; mode < 4; ++mode) {
    DisplayFixture f(1008, 756);
    f.settings.icon_kankaku = 2;
    f.settings.CellSize = 36;
    std::vector<int> order(28);
    for (int c = 0; c < 28; ++c) order[c] = c + 1;
    std::swap(order[0], order[9]);
    DisplayContext& d = StartWithColumn(f, order, mode);
    ASSERT_EQ(d.ColCount, 28);
    ASSERT_EQ(d.RowCount, 21);
    ASSERT_EQ(FramesOfOneColumn(f, d), 62);
    const std::vector<Frame>& frames = f.host.Frames().Frames();
    const int pivot = mode == 0 || mode == 2 ? 20 : 0;
    const std::vector<DrawOp> first = RowOps(d, frames[0]);
    const std::vector<DrawOp> last = RowOps(d, frames[60]);
    EXPECT_EQ(first[pivot].dx, mode < 2 ? 2 : 974) << "mode " << mode;
    EXPECT_TRUE(last[pivot].dx == 325 || last[pivot].dx == 326)
        << "mode " << mode << " x " << last[pivot].dx;
    EXPECT_EQ(last[pivot].dy, 36 * pivot + 2) << "mode " << mode;
    EXPECT_EQ(frames[61].ops[1].dx, 326);
  }
}

TEST(ColumnCartwheel, OneRowGridSlidesEveryIconStraightToItsPlace) {
  for (int mode = 0; mode < 4; ++mode) {
    DisplayFixture f(228, 38);  // 6 x 1 cells
    DisplayContext& d = StartWithColumn(f, {4, 1, 2, 3, 5, 6}, mode);
    ASSERT_EQ(d.RowCount, 1);
    ASSERT_EQ(FramesOfOneColumn(f, d), 62);
    EXPECT_EQ(d.effects.columnCartwheel.WheelLift, 0);
    const std::vector<Frame>& frames = f.host.Frames().Frames();
    const double startX = mode < 2 ? 3 : 228 - 3 - 32, tx = 3 * 38 + 3;
    for (int n = 0; n <= 60; ++n) {
      const std::vector<DrawOp> ops = RowOps(d, frames[n]);
      EXPECT_EQ(ops[0].dy, 3) << "mode " << mode << " frame " << n;
      EXPECT_LE(std::abs(ops[0].dx - (startX + (tx - startX) * n / 60)), 0.5)
          << "mode " << mode << " frame " << n;
    }
    EXPECT_EQ(frames[61].ops[1].dx, tx);
  }
}

TEST(ColumnCartwheel, AfterTheCycleEveryCellHoldsTheIconFedForIt) {
  for (const FillScreen s : kFillScreens) {
    FillCycle cycle(s, 4);
    cycle.Run(FillColumnCartwheel);
    const DisplayContext& d = *cycle.d;
    EXPECT_EQ(d.effects.columnCartwheel.WheelColumn, d.ColCount) << cycle.screen;
    EXPECT_EQ(cycle.f.host.Frames().Count(), 62 * d.ColCount) << cycle.screen;
    // A column's first icon arrives in its bottom row, its last in the top row.
    cycle.ExpectEveryCellHolds([&](int j) {
      const int column = d.CellOrder[(j - 1) / d.RowCount + 1];
      const int row = d.RowCount - 1 - (j - 1) % d.RowCount;
      return (column - 1) * d.RowCount + row + 1;
    });
  }
}
