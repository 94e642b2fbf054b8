#include "effects/clear/vortex_dance.h"

#include <gtest/gtest.h>

#include "effects/full_grid.h"

namespace {

// 6 x 4 cells: ScreenW 228, ScreenH 152, centre (114, 76); a centred icon's
// top-left corner is (98, 60). Radii are Int(r1 x 98) + 10.
constexpr int kW = 228, kH = 152;
constexpr float kRadius60 = 50.5f / 98;

// Queues cell 1's radius and angle draws and every other cell's, then the
// turning senses: `sense` for cell 1, 0 for the rest.
void QueueDance(DisplayFixture& f, const DisplayContext& d, float r1, float r2, int sense) {
  f.random.Queue({r1, r2});
  for (int k = 2; k <= d.CellCount; ++k) f.random.Queue({0.5f, 0.5f});
  f.random.Queue(sense == 0 ? 0.2f : 0.7f);
  for (int k = 2; k <= d.CellCount; ++k) f.random.Queue(0.2f);
}

}  // namespace

TEST(VortexDance, LastsTwiceSpeedWorkAnd121FramesAndEndsOnTheSnapshot) {
  const struct { int pace, frames; } cases[] = {{4, 201}, {1, 141}, {10, 321}, {0, 121}, {-1, 121}};
  for (const auto& c : cases) {
    DisplayFixture f(kW, kH);
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    d.settings.icon_Fast = static_cast<std::int16_t>(c.pace);
    VortexDance(d);
    EXPECT_EQ(f.host.Frames().Count(), c.frames) << "pace " << c.pace;
    EXPECT_TRUE(ShowsSnapshot(d)) << "pace " << c.pace;
  }
}

TEST(VortexDance, AnIconAtAngleZeroParksItsRadiusStraightAboveTheCentre) {
  // 16 x 12 cells: centre (304, 228), radii Int(r1 x 288) + 10.
  DisplayFixture f(608, 456);
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  f.random.Queue({90.5f / 288, 0.0f, 90.5f / 288, 15.5f / 60});
  KeepOps(f);
  VortexDance(d);
  const VortexDanceState& v = d.effects.vortexDance;
  EXPECT_EQ(v.VortexRadius[1], 100);
  EXPECT_EQ(v.VortexAngle[1], 0);  // back where it started after a turn in and a turn out
  EXPECT_EQ(v.VortexTargetX[1], 304 - 16);
  EXPECT_EQ(v.VortexTargetY[1], 228 - 100 - 16);
  EXPECT_EQ(v.VortexTargetX[2], 304 + 100 - 16);  // minute 15: to the right
  EXPECT_EQ(v.VortexTargetY[2], 228 - 16);
  const Frame& parked = f.host.Frames().Frames()[40 - 1];
  EXPECT_EQ(OpOfCell(parked, d, 1)->dx, 288);
  EXPECT_EQ(OpOfCell(parked, d, 1)->dy, 112);
  EXPECT_NEAR(v.VortexParkY[1], 112, 1e-9);
}

TEST(VortexDance, TheSpiralMeetsInTheCentreAndTheGlideEndsInTheCells) {
  DisplayFixture f(kW, kH);
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  const int S = 40;
  KeepOps(f);
  VortexDance(d);
  const auto& frames = f.host.Frames().Frames();
  ASSERT_EQ(static_cast<int>(frames.size()), 2 * S + 121);
  // The last frame of the spiral in and the first of the spiral out.
  for (int frame : {S + 60, S + 61}) {
    for (int k = 1; k <= d.CellCount; ++k) {
      const DrawOp* op = OpOfCell(frames[frame - 1], d, k);
      ASSERT_NE(op, nullptr);
      EXPECT_EQ(op->dx, 98) << "frame " << frame << " cell " << k;
      EXPECT_EQ(op->dy, 60) << "frame " << frame << " cell " << k;
      EXPECT_EQ(op->rop, Rop::SRCPAINT);
    }
  }
  // The last frame of the glide home draws every icon in its cell.
  for (int k = 1; k <= d.CellCount; ++k) {
    const DrawOp* op = OpOfCell(frames[2 * S + 120 - 1], d, k);
    EXPECT_EQ(op->dx, d.CellX[k]) << "cell " << k;
    EXPECT_EQ(op->dy, d.CellY[k]) << "cell " << k;
  }
}

TEST(VortexDance, TurningSenseZeroGoesClockwiseInAndBackOut) {
  // Cell 1 on a circle of radius 60 at minute 0. The spiral in's second frame
  // shows it at minute +-1 (radius 58); the spiral out's last two frames at
  // minute +-2 (radius 58), then +-1 (radius 59): turning back the other way.
  const struct {
    int sense, inX, outX59, outX60;
  } cases[] = {{0, 98 + 6, 98 + 12, 98 + 6}, {1, 98 - 7, 98 - 13, 98 - 7}};
  for (const auto& c : cases) {
    DisplayFixture f(kW, kH);
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    QueueDance(f, d, kRadius60, 0.0f, c.sense);
    KeepOps(f);
    VortexDance(d);
    const int S = 40;
    const auto& frames = f.host.Frames().Frames();
    auto xAt = [&](int frame) { return OpOfCell(frames[frame - 1], d, 1)->dx; };
    EXPECT_EQ(d.effects.vortexDance.VortexRadius[1], 60);
    EXPECT_EQ(d.effects.vortexDance.VortexSense[1], c.sense);
    EXPECT_EQ(xAt(S + 1), 98) << "sense " << c.sense;
    EXPECT_EQ(xAt(S + 2), c.inX) << "sense " << c.sense;
    EXPECT_EQ(xAt(S + 119), c.outX59) << "sense " << c.sense;
    EXPECT_EQ(xAt(S + 120), c.outX60) << "sense " << c.sense;
  }
}
