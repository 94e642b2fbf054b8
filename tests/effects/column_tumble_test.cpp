#include "effects/fill/column_tumble.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "display/display_fixture.h"
#include "effects/fill_cycle.h"
#include "effects/scripted_shuffle.h"

namespace {

// Queues the set-up's column shuffle (the identity) and the column's corner.
void QueueFirstColumn(DisplayFixture& f, const DisplayContext& d, int corner) {
  for (int c = 0; c < d.ColCount; ++c) f.random.Queue(0.0f);
  f.random.Queue((corner + 0.5f) / 4);
}

// Feeds one column's worth of icons and gives the refreshes it made.
int FramesOfOneColumn(DisplayFixture& f, DisplayContext& d) {
  const int before = f.host.Frames().Count();
  for (int i = 0; i < d.RowCount; ++i) FillColumnTumble(d);
  return f.host.Frames().Count() - before;
}

// The icon blits of a frame: those from the holding strip, in strip-row order.
std::vector<DrawOp> StripOps(const DisplayContext& d, const Frame& frame) {
  std::vector<DrawOp> ops;
  for (const DrawOp& op : frame.ops) {
    if (op.src == d.Pic_Null.Name()) ops.push_back(op);
  }
  return ops;
}

}  // namespace

TEST(ColumnTumble, FirstQuarterFramesFollowThePaceInEveryCorner) {
  // The minute counter accumulates in double precision, so for paces 5, 8, 9
  // and 10 the step, slightly above its decimal value, passes the last minute
  // one frame early (25, 50, 75, 150 instead of 26, 51, 76, 151), alike in
  // every corner. Paces above 10 run as 10.
  const struct {
    int pace;
    int firstQuarter;
  } cases[] = {{1, 16}, {2, 17}, {3, 19},   {4, 22},   {5, 25},      {6, 31}, {7, 38},
               {8, 50}, {9, 75}, {10, 150}, {11, 150}, {32767, 150}, {0, 14}, {-5, 10}};
  for (const auto& c : cases) {
    for (int corner = 0; corner < 4; ++corner) {
      DisplayFixture f(190, 152);  // 5 x 4 cells
      f.settings.icon_Fast = static_cast<std::int16_t>(c.pace);
      DisplayContext& d = f.Load();
      d.EffectStart = true;
      QueueFirstColumn(f, d, corner);
      // The first quarter, 16 frames of the second and the placement frame.
      EXPECT_EQ(FramesOfOneColumn(f, d), c.firstQuarter + 16 + 1)
          << "pace " << c.pace << " corner " << corner;
      EXPECT_EQ(d.effects.columnTumble.TumbleCorner, corner);
    }
  }
}

TEST(ColumnTumble, BarTipsFromItsCornerOntoTheEdgeAndLandsUpsideDownInItsColumn) {
  // 6 x 4 cells of 38 (icons 32, margins 3): ScreenW 228, ScreenH 152.
  const double s = 32, k = 3, cell = 38, W = 228, H = 152;
  const struct {
    int corner;
    double barX;   // icons' x where the bar first stands
    double flatY;  // icons' y when it lies on the edge
  } cases[] = {
      {0, k, H - cell + k}, {1, k, k}, {2, W - cell + k, H - cell + k}, {3, W - cell + k, k}};
  for (const auto& c : cases) {
    DisplayFixture f(228, 152);
    f.settings.icon_Fast = 1;
    DisplayContext& d = f.Load();
    d.EffectStart = true;
    QueueShuffle(f.random, {3, 1, 2, 4, 5, 6});
    f.random.Queue((c.corner + 0.5f) / 4);
    f.host.Frames().keepFrames = true;
    f.host.Frames().keepOps = true;
    ASSERT_EQ(FramesOfOneColumn(f, d), 33);
    const std::vector<Frame>& frames = f.host.Frames().Frames();
    const double targetX = 2 * cell + k;
    auto expectNear = [&](const DrawOp& op, double x, double y, const char* when, int r) {
      EXPECT_LE(std::abs(op.dx - x), 1) << when << " corner " << c.corner << " row " << r;
      EXPECT_LE(std::abs(op.dy - y), 1) << when << " corner " << c.corner << " row " << r;
    };
    const std::vector<DrawOp> first = StripOps(d, frames[0]);
    const std::vector<DrawOp> flat = StripOps(d, frames[15]);
    const std::vector<DrawOp> upright = StripOps(d, frames[31]);
    const std::vector<DrawOp> placed = StripOps(d, frames[32]);
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(placed.size(), 4u);
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(first[r].sy, cell * r + k);
      EXPECT_EQ(first[r].rop, Rop::SRCPAINT);
      // Strip row r first stands in screen row r, and ends in row 3 - r.
      expectNear(first[r], c.barX, cell * r + k, "first", r);
      EXPECT_LE(std::abs(flat[r].dy - c.flatY), 1) << "flat corner " << c.corner << " row " << r;
      expectNear(upright[r], targetX, cell * (3 - r) + k, "upright", r);
      EXPECT_EQ(placed[r].rop, Rop::SRCCOPY);
      EXPECT_EQ(placed[r].dx, targetX);
      EXPECT_EQ(placed[r].dy, cell * (3 - r) + k);
    }
    // Lying flat, the far icon's centre is where the second quarter's slide begins
    // (corners 0 and 1), or icon_kankaku right of it (corners 2 and 3).
    const int farRow = c.corner % 2 == 0 ? 0 : 3;  // standing on a corner or hanging from it
    const double farCentre = flat[farRow].dx + s / 2;
    const double slideBase = c.corner < 2 ? H - (k + s / 2) : W - H + s / 2;
    EXPECT_LE(std::abs(farCentre - slideBase - (c.corner < 2 ? 0 : k)), 1) << c.corner;
    EXPECT_EQ(d.effects.columnTumble.TumbleTargetX, targetX);
    EXPECT_DOUBLE_EQ(d.effects.columnTumble.TumbleSlide,
                     16 * d.effects.columnTumble.TumbleSlideStep);
    EXPECT_NEAR(slideBase + d.effects.columnTumble.TumbleSlide, targetX + s / 2, 1e-9);
  }
}

TEST(ColumnTumble, AfterTheCycleEveryColumnIsPlacedOnceAndEveryCellHoldsItsIcon) {
  for (const FillScreen s : kFillScreens) {
    FillCycle cycle(s, 4);
    const DisplayContext& d = *cycle.d;
    std::map<int, int> placedAtX;  // opaque icon blits per x
    cycle.f.host.Frames().keepOps = true;
    cycle.f.host.Frames().onFrame = [&](const Frame& frame, const Surface&) {
      for (const DrawOp& op : StripOps(d, frame)) {
        if (op.rop == Rop::SRCCOPY) ++placedAtX[op.dx];
      }
    };
    cycle.Run(FillColumnTumble);
    cycle.f.host.Frames().onFrame = nullptr;
    EXPECT_EQ(d.effects.columnTumble.TumbleColumn, d.ColCount) << cycle.screen;
    ASSERT_EQ(placedAtX.size(), static_cast<std::size_t>(d.ColCount)) << cycle.screen;
    for (const auto& [x, count] : placedAtX) {
      EXPECT_EQ(count, d.RowCount) << cycle.screen << " x " << x;
    }
    // Icon j is the (j - 1) % RowCount-th of its column's icons, which land top down.
    cycle.ExpectEveryCellHolds([&](int j) {
      const int column = d.CellOrder[(j - 1) / d.RowCount + 1];
      return (column - 1) * d.RowCount + (j - 1) % d.RowCount + 1;
    });
  }
}
