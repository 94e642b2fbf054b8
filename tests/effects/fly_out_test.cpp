#include "effects/clear/fly_out.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects/full_grid.h"

namespace {

// 6 x 4 cells: ScreenW 228, ScreenH 152; column 0 at x 3, row 3 at y 117.
constexpr int kW = 228, kH = 152;

// A draw that picks direction dir (1..4).
float DrawFor(int dir) { return (dir - 1) * 0.25f + 0.1f; }

// Every cell flies in `dir`, except those given in `cells`.
void QueueDirections(DisplayFixture& f, const DisplayContext& d, int dir,
                     std::vector<std::pair<int, int>> cells = {}) {
  for (int k = 1; k <= d.CellCount; ++k) {
    int mine = dir;
    for (const auto& [cell, other] : cells) {
      if (cell == k) mine = other;
    }
    f.random.Queue(DrawFor(mine));
  }
}

}  // namespace

TEST(FlyOut, EachDirectionMovesBySpeedWorkPerFrame) {
  const struct {
    int mode, dir, dx, dy;
  } cases[] = {{2, 1, 35, 0},  {2, 2, -35, 0},   {2, 3, 0, 35},   {2, 4, 0, -35},
               {3, 1, 35, 35}, {3, 2, -35, -35}, {3, 3, -35, 35}, {3, 4, 35, -35}};
  for (const auto& c : cases) {
    DisplayFixture f(kW, kH);
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    const int cell = 8;  // column 1, row 3: at (41, 117)
    QueueDirections(f, d, 1, {{cell, c.dir}});
    KeepOps(f);
    ClearFlyOut(d, c.mode);
    const DrawOp* op = OpOfCell(f.host.Frames().Frames().front(), d, cell);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->dx, 41 + c.dx) << "mode " << c.mode << " direction " << c.dir;
    EXPECT_EQ(op->dy, 117 + c.dy) << "mode " << c.mode << " direction " << c.dir;
    EXPECT_EQ(op->rop, Rop::SRCPAINT);
  }
}

TEST(FlyOut, AnIconAtXThreeMovingLeftIsGoneAfterTwoFrames) {
  DisplayFixture f(kW, kH);
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  d.settings.icon_Fast = 4;  // SpeedWork 35: 3 - 70 < -32
  QueueDirections(f, d, 1, {{1, 2}});
  std::vector<double> flag;
  f.host.Frames().onFrame = [&](const Frame&, const Surface&) {
    flag.push_back(d.effects.flyOut.flight.StepX[1]);
  };
  ClearFlyOut(d, 2);
  f.host.Frames().onFrame = nullptr;
  ASSERT_GE(flag.size(), 2u);
  EXPECT_EQ(flag[0], 0);
  EXPECT_EQ(flag[1], 1);
}

TEST(FlyOut, LastsUntilTheLastIconIsGoneAndEndsOnThePlainBackground) {
  DisplayFixture f(kW, kH);
  f.settings.back_color = 0x00102030;
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  // All up (gone within 5 frames) but cell 1, which needs 3 + 35 x 7 > 228 to the right.
  QueueDirections(f, d, 4, {{1, 1}});
  std::vector<std::vector<Pixel>> frames;
  f.host.Frames().onFrame = [&](const Frame&, const Surface& image) {
    frames.emplace_back(image.Pixels(), image.Pixels() + kW * kH);
  };
  ClearFlyOut(d, 2);
  f.host.Frames().onFrame = nullptr;
  const Pixel back = PixelFromColorRef(0x00102030);
  ASSERT_EQ(frames.size(), 7u);
  EXPECT_TRUE(AllOneColor(frames[6], back));
  // Frame 6: cell 1 alone at x 213, ORed onto the background.
  EXPECT_EQ(frames[5][(3 + 16) * kW + 213 + 10], CellColor(1) | back);
}

TEST(FlyOut, OnlyTheDownLeftDiagonalTestsTheBottomOneIconFurtherDown) {
  DisplayFixture f(kW, kH);
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  d.settings.icon_Fast = 3;  // SpeedWork 40: row 3 reaches y 157, then 197
  // Cell 4 (column 0, row 3) goes down-right, cell 24 (column 5, row 3) down-left.
  QueueDirections(f, d, 2, {{4, 1}, {24, 3}});
  std::vector<double> rightFlag, leftFlag;
  f.host.Frames().onFrame = [&](const Frame&, const Surface&) {
    rightFlag.push_back(d.effects.flyOut.flight.StepX[4]);
    leftFlag.push_back(d.effects.flyOut.flight.StepY[24]);
  };
  ClearFlyOut(d, 3);
  f.host.Frames().onFrame = nullptr;
  ASSERT_GE(rightFlag.size(), 2u);
  EXPECT_EQ(rightFlag[0], 1);  // 157 > ScreenH
  EXPECT_EQ(leftFlag[0], 0);   // 157 is not beyond ScreenH + icon_Size = 184
  EXPECT_EQ(leftFlag[1], 1);
}

TEST(FlyOut, APaceAboveTenRunsAsTen) {
  // All to the right from x 3 across 228 pixels; speed (110 - 10 x pace) / 2.
  const struct {
    int pace, frames;
  } cases[] = {{10, 46}, {11, 46}, {32767, 46}, {1, 5}, {0, 5}, {-5, 3}};
  for (const auto& c : cases) {
    DisplayFixture f(kW, kH);
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    d.settings.icon_Fast = static_cast<std::int16_t>(c.pace);
    QueueDirections(f, d, 1);
    ClearFlyOut(d, 2);
    EXPECT_EQ(f.host.Frames().Count(), c.frames) << "pace " << c.pace;
  }
}
