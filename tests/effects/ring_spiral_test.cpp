#include "effects/fill/ring_spiral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/display_fixture.h"
#include "effects/fill_cycle.h"
#include "effects/scripted_shuffle.h"
#include "platform/numeric.h"

namespace {

// The grid of 28 x 21 cells of 36 pixels with 32-pixel icons: ScreenW 1008,
// ScreenH 756; the contraction runs from 488 towards R0 = 2 x 362 / 3.
constexpr int kWideW = 1008, kWideH = 756;
constexpr double kWideR0 = 2 * 362.0 / 3;

DisplayContext& LoadAtPace(DisplayFixture& f, int pace, int margin = 3) {
  f.settings.icon_Fast = static_cast<std::int16_t>(pace);
  f.settings.icon_kankaku = static_cast<std::int16_t>(margin);
  f.settings.CellSize = f.settings.icon_Size + 2 * margin;
  DisplayContext& d = f.Load();
  d.EffectStart = true;
  return d;
}

// Feeds one group of RowCount icons and gives the refreshes it made.
int FramesOfOneGroup(DisplayFixture& f, DisplayContext& d) {
  const int before = f.host.Frames().Count();
  for (int i = 0; i < d.RowCount; ++i) FillRingSpiral(d);
  return f.host.Frames().Count() - before;
}

// The frames of one group, with their drawing operations (no pixels).
const std::vector<Frame>& LogOneGroup(DisplayFixture& f, DisplayContext& d) {
  f.host.Frames().Clear();
  f.host.Frames().keepFrames = true;
  f.host.Frames().keepOps = true;
  FramesOfOneGroup(f, d);
  return f.host.Frames().Frames();
}

// The icon blits of a frame: those from the holding strip, in slot order.
std::vector<DrawOp> StripOps(const DisplayContext& d, const Frame& frame) {
  std::vector<DrawOp> ops;
  for (const DrawOp& op : frame.ops) {
    if (op.src == d.Pic_Null.Name()) ops.push_back(op);
  }
  return ops;
}

// The signed radius at which a blit shows an icon at clock minute `minute`.
double RadiusOf(const DisplayContext& d, const DrawOp& op, double minute) {
  const double theta = MinuteToRadians(minute);
  const double x = op.dx + 16 - d.CenterX, y = op.dy + 16 - d.CenterY;
  return x * std::cos(theta) + y * std::sin(theta);
}

}  // namespace

TEST(RingSpiral, ContractionFollowsThePaceThenTheSpinAndTheFlyOut) {
  // Per group: the contraction's frames, its closing frame, 61 spin frames
  // and SpeedWork + 1 fly-out frames. The paces outside 1 to 10 run on a small
  // grid (from 98 towards 40): from pace 13 on the ring would never shrink and
  // contracts as at pace 10; paces of 0 and below fly in no frames.
  const struct {
    int w, h, margin, pace;
    int contraction, fly;
  } cases[] = {
      {kWideW, kWideH, 2, 1, 11, 2}, {kWideW, kWideH, 2, 4, 15, 8}, {kWideW, kWideH, 2, 10, 50, 20},
      {228, 152, 3, 10, 12, 20},     {228, 152, 3, 11, 20, 22},     {228, 152, 3, 12, 59, 24},
      {228, 152, 3, 13, 12, 26},     {228, 152, 3, 0, 3, 0},        {228, 152, 3, -3, 2, 0}};
  for (const auto& c : cases) {
    DisplayFixture f(c.w, c.h);
    DisplayContext& d = LoadAtPace(f, c.pace, c.margin);
    const std::vector<Frame>& frames = LogOneGroup(f, d);
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(c.contraction + 1 + 61 + c.fly + 1))
        << "pace " << c.pace;
    // Slot RowCount stands straight up: its height above the centre is the radius.
    const double step = d.effects.ringSpiral.SpeedWork2, r0 = 2 * (d.CenterY - 16) / 3;
    for (int k = 0; k < c.contraction; ++k) {
      const DrawOp top = StripOps(d, frames[k]).back();
      EXPECT_LE(std::abs(RadiusOf(d, top, 60) - (d.CenterX - 16 - k * step)), 1)
          << c.pace << " frame " << k;
    }
    const DrawOp closing = StripOps(d, frames[c.contraction]).back();
    EXPECT_LE(std::abs(RadiusOf(d, closing, 60) - r0), 1) << "pace " << c.pace;
  }
  DisplayFixture f(kWideW, kWideH);
  DisplayContext& d = LoadAtPace(f, 1, 2);
  EXPECT_EQ(d.ColCount, 28);
  EXPECT_EQ(d.RowCount, 21);
  EXPECT_EQ(d.CenterX - 16, 488);
  EXPECT_DOUBLE_EQ(2 * (d.CenterY - 16) / 3, kWideR0);
}

TEST(RingSpiral, SpinRadiusBreathesAndWindsIntoTheCentreInBothSenses) {
  // RingPulse 0.5: the radius at the last icon of spin frames 15, 30, 45, 60.
  const struct {
    int sense;
    double radius[4];
  } cases[] = {{0, {kWideR0 - 168, kWideR0 + 147, kWideR0 - 10.5, -10.5}},
               {1, {kWideR0 + 168, kWideR0 - 147, kWideR0 + 10.5, 10.5}}};
  for (const auto& c : cases) {
    DisplayFixture f(kWideW, kWideH);
    DisplayContext& d = LoadAtPace(f, 1, 2);
    for (int k = 0; k < d.CellCount; ++k) f.random.Queue(0.0f);  // the shuffle
    f.random.Queue({0.5f, (c.sense + 0.5f) / 2});                // RingPulse 0.5, RingSense
    const std::vector<Frame>& frames = LogOneGroup(f, d);
    ASSERT_EQ(frames.size(), 76u);
    const RingSpiralState& r = d.effects.ringSpiral;
    EXPECT_EQ(r.RingPulse, 0.5);
    EXPECT_EQ(r.RingSense, c.sense);
    EXPECT_DOUBLE_EQ(r.RingShrink, kWideR0 / 21 / 15);
    const double turn = c.sense == 0 ? 1 : -1;
    for (int q = 0; q < 4; ++q) {
      const int f15 = 15 * (q + 1);
      const DrawOp last = StripOps(d, frames[12 + f15])[20];
      EXPECT_LE(std::abs(RadiusOf(d, last, 60 + turn * (f15 + 1)) - c.radius[q]), 1.5)
          << "sense " << c.sense << " frame " << f15;
    }
    EXPECT_NEAR(r.RingRadius, c.radius[3], 1e-9);
    // Every icon has turned 61 minutes.
    for (int i = 1; i <= 21; ++i) EXPECT_DOUBLE_EQ(r.RingAngle[i], 60.0 * i / 21 + turn * 61) << i;
  }
}

TEST(RingSpiral, NarrowScreensShowOnlyTheClosingFrameOfTheContraction) {
  // Where CenterX - s / 2 is below R0 no contraction frame is drawn.
  const struct {
    int w, h, contraction;
  } cases[] = {{152, 380, 0}, {38, 190, 0}, {266, 38, 6}, {228, 152, 3}};
  for (const auto& c : cases) {
    DisplayFixture f(c.w, c.h);
    DisplayContext& d = LoadAtPace(f, 1);
    const std::vector<Frame>& frames = LogOneGroup(f, d);
    const std::string screen = std::to_string(c.w) + "x" + std::to_string(c.h);
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(c.contraction + 1 + 61 + 3)) << screen;
    const double r0 = 2 * (d.CenterY - 16) / 3;
    const DrawOp closing = StripOps(d, frames[c.contraction]).back();
    EXPECT_LE(std::abs(RadiusOf(d, closing, 60) - r0), 1) << screen;
  }
}

TEST(RingSpiral, GroupFliesFromTheExactCentreToItsShuffledCells) {
  DisplayFixture f(228, 152);  // 6 x 4 cells
  DisplayContext& d = LoadAtPace(f, 1);
  QueueShuffle(f.random, {24, 1,  14, 7,  2,  3,  4,  5,  6,  8,  9,  10,
                          11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23});
  const std::vector<Frame>& frames = LogOneGroup(f, d);
  ASSERT_EQ(frames.size(), 3u + 1 + 61 + 3);
  const int cells[] = {24, 1, 14, 7};
  const double fromX = d.CenterX - 16, fromY = d.CenterY - 16;
  for (int i = 1; i <= 4; ++i) {
    const int c = cells[i - 1];
    const DrawOp half = StripOps(d, frames[65])[i - 1];
    EXPECT_LE(std::abs(half.dx - (fromX + d.CellX[c]) / 2), 0.5) << i;
    EXPECT_LE(std::abs(half.dy - (fromY + d.CellY[c]) / 2), 0.5) << i;
    EXPECT_EQ(half.rop, Rop::SRCPAINT);
    const DrawOp landed = StripOps(d, frames[67])[i - 1];
    EXPECT_EQ(landed.rop, Rop::SRCCOPY);
    EXPECT_EQ(landed.dx, d.CellX[c]) << i;
    EXPECT_EQ(landed.dy, d.CellY[c]) << i;
    EXPECT_EQ(d.effects.ringSpiral.RingTargetY[i], d.CellY[c]);
  }
  EXPECT_EQ(d.effects.ringSpiral.RingCount, 0);
  const int n = d.Display.Width() * d.Display.Height();
  EXPECT_TRUE(std::equal(d.Display.Pixels(), d.Display.Pixels() + n, d.Pic_Dummy.Pixels()));
}

TEST(RingSpiral, AfterTheCycleEveryCellHoldsItsIcon) {
  for (const FillScreen s : kFillScreens) {
    FillCycle cycle(s, 1);
    cycle.Run(FillRingSpiral);
    cycle.ExpectEveryCellHolds([&](int j) { return cycle.ShuffledCell(j); });
  }
}
