#include "effects/fill/column_spin.h"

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

// Loads a display of 38-pixel cells (32-pixel icons) at `pace`, its set-up due.
DisplayContext& LoadAtPace(DisplayFixture& f, int pace) {
  f.settings.icon_Fast = static_cast<std::int16_t>(pace);
  DisplayContext& d = f.Load();
  d.EffectStart = true;
  return d;
}

// Queues the set-up's draws: the identity shuffle, then each slot's SpinSense.
void QueueSetUp(DisplayFixture& f, const DisplayContext& d, const std::vector<int>& senses) {
  for (int c = 0; c < d.CellCount; ++c) f.random.Queue(0.0f);
  for (int sense : senses) f.random.Queue((sense + 0.5f) / 2);
}

// Queues a group's draws: its SpinMode and its SpinPivotCase.
void QueueGroup(DisplayFixture& f, int mode, int pivotCase) {
  f.random.Queue({(mode + 0.5f) / 3, (pivotCase + 0.5f) / 4});
}

// Feeds one group of RowCount icons and gives the refreshes it made.
int FramesOfOneGroup(DisplayFixture& f, DisplayContext& d) {
  const int before = f.host.Frames().Count();
  for (int i = 0; i < d.RowCount; ++i) FillColumnSpin(d);
  return f.host.Frames().Count() - before;
}

// The frames of one group, with their drawing operations.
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

bool Restores(const DisplayContext& d, const Frame& frame) {
  return !frame.ops.empty() && frame.ops.front().src == d.Pic_Dummy.Name();
}

}  // namespace

TEST(ColumnSpin, FramesPerGroupFollowThePace) {
  // Slide-in and fly-out take SpeedWork = 10 x pace frames and one more each;
  // the spin draws while its counter, growing by (11 - pace) / 5 in single
  // precision, stays within 60, and adds the snap frame. Paces above 10 spin
  // as 10; paces of 0 and below slide and fly in no frames.
  const struct {
    int pace;
    int flight;  // frames of the slide-in and of the fly-out, without their last frame
    int spin;
  } cases[] = {{1, 10, 31},    {6, 60, 61},    {4, 40, 43}, {5, 50, 50}, {10, 100, 300},
               {11, 110, 300}, {12, 120, 300}, {0, 0, 28},  {-5, 0, 19}};
  for (const auto& c : cases) {
    DisplayFixture f(190, 152);  // 5 x 4 cells
    DisplayContext& d = LoadAtPace(f, c.pace);
    const int frames = (c.flight + 1) + (c.spin + 1) + (c.flight + 1);
    EXPECT_EQ(FramesOfOneGroup(f, d), frames) << "pace " << c.pace;
    EXPECT_EQ(FramesOfOneGroup(f, d), frames) << "pace " << c.pace;
  }
  DisplayFixture f(190, 152);
  DisplayContext& d = LoadAtPace(f, 1);
  EXPECT_EQ(FramesOfOneGroup(f, d), 11 + 32 + 11);
  EXPECT_EQ(d.effects.columnSpin.SpeedWork, 10);
  EXPECT_EQ(d.effects.columnSpin.SpeedWork2, 2.0);
  EXPECT_EQ(d.effects.columnSpin.SpinCount, 0);
  EXPECT_EQ(d.PlacedCount, 4);
}

TEST(ColumnSpin, OddSlotsSlideInFromTheLeftAndEvenSlotsFromTheRight) {
  // 5, 4 and 1 rows: an odd row count brings one more icon from the left.
  const struct { int h, fromLeft, fromRight; } cases[] = {{190, 3, 2}, {152, 2, 2}, {38, 1, 0}};
  for (const auto& c : cases) {
    DisplayFixture f(228, c.h);  // 6 columns
    DisplayContext& d = LoadAtPace(f, 1);
    const std::vector<Frame>& frames = LogOneGroup(f, d);
    ASSERT_EQ(frames.size(), 54u);
    const int centreX = RoundHalfEven(d.CenterX - 16);
    int fromLeft = 0, fromRight = 0;
    const std::vector<DrawOp> first = StripOps(d, frames[0]);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(d.RowCount));
    for (const DrawOp& op : first) {
      const int slot = (op.sy - 3) / 38 + 1;
      EXPECT_EQ(op.dy, op.sy) << "each icon in its own row";
      EXPECT_EQ(op.rop, Rop::SRCPAINT);
      // One tenth of the way from its edge to the centre.
      if (slot % 2 == 1) {
        ++fromLeft;
        EXPECT_LE(std::abs(op.dx - (d.CenterX / 10 - 16)), 0.5) << "slot " << slot;
      } else {
        ++fromRight;
        EXPECT_LE(std::abs(op.dx - (d.ScreenW - d.CenterX / 10 - 16)), 0.5) << "slot " << slot;
      }
    }
    EXPECT_EQ(fromLeft, c.fromLeft) << c.h;
    EXPECT_EQ(fromRight, c.fromRight) << c.h;
    // The last slide-in frame and the hold frame (drawn over it) meet at the centre.
    for (int frame : {9, 10}) {
      for (const DrawOp& op : StripOps(d, frames[frame])) EXPECT_EQ(op.dx, centreX) << frame;
    }
    EXPECT_TRUE(Restores(d, frames[9]));
    EXPECT_FALSE(Restores(d, frames[10]));
  }
}

TEST(ColumnSpin, PivotStartsOnTheCentreButCasesTwoAndThreeJumpOnAWideScreen) {
  // The first spin frame against the hold frame: the column moves by the
  // pivot's offset from the centre, (ScreenW - ScreenH) / 10 down in case 2
  // and up in case 3, to within the two pixels that rounding the pivot's and
  // the icon's offsets down may take.
  const struct {
    int w, h, pivotCase;
    double jumpY;
  } cases[] = {{380, 228, 0, 0}, {380, 228, 1, 0}, {380, 228, 2, 15.2}, {380, 228, 3, -15.2},
               {228, 228, 2, 0}, {228, 228, 3, 0}, {228, 228, 0, 0},    {228, 228, 1, 0}};
  for (const auto& c : cases) {
    DisplayFixture f(c.w, c.h);
    DisplayContext& d = LoadAtPace(f, 1);
    QueueSetUp(f, d, std::vector<int>(d.RowCount, 0));
    QueueGroup(f, 0, c.pivotCase);
    const std::vector<Frame>& frames = LogOneGroup(f, d);
    const ColumnSpinState& s = d.effects.columnSpin;
    const std::string what =
        std::to_string(c.w) + "x" + std::to_string(c.h) + " case " + std::to_string(c.pivotCase);
    EXPECT_EQ(s.SpinPivotCase, c.pivotCase) << what;
    EXPECT_DOUBLE_EQ(s.SpinOrbitRadius, c.w / 10.0) << what;
    const std::vector<DrawOp> hold = StripOps(d, frames[10]);
    const std::vector<DrawOp> spin = StripOps(d, frames[11]);
    ASSERT_EQ(spin.size(), hold.size());
    for (std::size_t i = 0; i < spin.size(); ++i) {
      EXPECT_LE(std::abs(spin[i].dx - hold[i].dx), 2) << what << " slot " << i + 1;
      EXPECT_LE(std::abs(spin[i].dy - hold[i].dy - c.jumpY), 2) << what << " slot " << i + 1;
    }
  }
}

TEST(ColumnSpin, MiddleSlotOfAnOddColumnRidesThePivotAroundItsOrbit) {
  DisplayFixture f(380, 190);  // 10 x 5 cells
  DisplayContext& d = LoadAtPace(f, 1);
  QueueSetUp(f, d, {0, 1, 0, 1, 0});
  QueueGroup(f, 2, 1);
  const std::vector<Frame>& frames = LogOneGroup(f, d);
  const ColumnSpinState& s = d.effects.columnSpin;
  EXPECT_EQ(s.SpinRadius[3], 0);
  EXPECT_EQ(s.SpinRadius[1], 76);
  EXPECT_EQ(s.SpinRadius[5], -76);
  double minX = 1e9, maxX = -1e9;
  for (int frame = 11; frame < 11 + 31; ++frame) {
    const DrawOp middle = StripOps(d, frames[frame])[2];
    const double x = middle.dx + 16, y = middle.dy + 16;
    EXPECT_NEAR(std::hypot(x - s.SpinOrbitX, y - s.SpinOrbitY), s.SpinOrbitRadius, 1.5) << frame;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
  }
  // Once around the orbit, which lies right of the centre in case 1.
  EXPECT_NEAR(minX, s.SpinOrbitX - s.SpinOrbitRadius, 1.5);
  EXPECT_NEAR(maxX, s.SpinOrbitX + s.SpinOrbitRadius, 1.5);
  EXPECT_DOUBLE_EQ(s.SpinOrbitX, d.CenterX + d.ScreenW / 10);
  EXPECT_DOUBLE_EQ(s.SpinPivotAngle, 45 + 31 * 2.0);
}

TEST(ColumnSpin, ModesTurnTheColumnAsOneBarEitherWayOrLikeScissors) {
  // At pace 6 the turn reaches minute 15 in spin frame 15: a clockwise icon
  // lies its radius to the right of the pivot (an icon below the centre, with
  // a negative radius, to the left), a counter-clockwise one the other way.
  const std::vector<int> senses = {1, 0, 0, 1, 1};
  for (int mode = 0; mode < 3; ++mode) {
    DisplayFixture f(228, 190);  // 6 x 5 cells
    DisplayContext& d = LoadAtPace(f, 6);
    QueueSetUp(f, d, senses);
    QueueGroup(f, mode, 0);
    const std::vector<Frame>& frames = LogOneGroup(f, d);
    ASSERT_EQ(frames.size(), 184u);
    const ColumnSpinState& s = d.effects.columnSpin;
    EXPECT_EQ(s.SpinMode, mode);
    const std::vector<DrawOp> ops = StripOps(d, frames[61 + 15]);
    for (int i = 1; i <= 5; ++i) {
      const bool clockwise = mode == 0 || (mode == 2 && senses[i - 1] == 0);
      const double side = clockwise ? 1 : -1;
      EXPECT_LE(std::abs(ops[i - 1].dx - ops[2].dx - side * s.SpinRadius[i]), 1)
          << "mode " << mode << " slot " << i;
      EXPECT_LE(std::abs(ops[i - 1].dy - ops[2].dy), 1) << "mode " << mode << " slot " << i;
    }
    // The snap frame draws the column upright at the centre over the last spin frame.
    const Frame& snap = frames[61 + 61];
    EXPECT_FALSE(Restores(d, snap));
    for (const DrawOp& op : StripOps(d, snap)) {
      EXPECT_EQ(op.dx, RoundHalfEven(d.CenterX - 16));
      EXPECT_EQ(op.dy, op.sy);
    }
  }
}

TEST(ColumnSpin, SpinSenseIsDrawnOncePerCycleAndEveryGroupDrawsItsTurn) {
  DisplayFixture f(152, 190);  // 4 x 5 cells
  DisplayContext& d = LoadAtPace(f, 1);
  const std::vector<int> senses = {0, 1, 1, 0, 1};
  QueueSetUp(f, d, senses);
  for (int group = 0; group < 4; ++group) QueueGroup(f, 2, group);
  for (int group = 0; group < 4; ++group) {
    const int draws = f.random.Draws();
    FramesOfOneGroup(f, d);
    EXPECT_EQ(f.random.Draws() - draws, (group == 0 ? 20 + 5 : 0) + 2) << group;
    EXPECT_EQ(d.effects.columnSpin.SpinPivotCase, group);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(d.effects.columnSpin.SpinSense[i], senses[i - 1]);
  }
  EXPECT_TRUE(f.random.QueueEmpty());
  EXPECT_EQ(d.PlacedCount, d.CellCount);
}

TEST(ColumnSpin, GroupFliesFromTheColumnToItsShuffledCells) {
  DisplayFixture f(228, 152);  // 6 x 4 cells
  DisplayContext& d = LoadAtPace(f, 1);
  QueueShuffle(f.random, {24, 1,  14, 7,  2,  3,  4,  5,  6,  8,  9,  10,
                          11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23});
  const std::vector<Frame>& frames = LogOneGroup(f, d);
  ASSERT_EQ(frames.size(), 54u);
  const int cells[] = {24, 1, 14, 7};
  for (int i = 1; i <= 4; ++i) {
    const int c = cells[i - 1];
    const double fromX = d.CenterX - 16, fromY = 38 * (i - 1) + 3;
    const DrawOp first = StripOps(d, frames[43])[i - 1];
    EXPECT_LE(std::abs(first.dx - (fromX + (d.CellX[c] - fromX) / 10)), 0.5) << i;
    EXPECT_LE(std::abs(first.dy - (fromY + (d.CellY[c] - fromY) / 10)), 0.5) << i;
    const DrawOp last = StripOps(d, frames[52])[i - 1];
    EXPECT_EQ(last.dx, d.CellX[c]) << i;
    EXPECT_EQ(last.dy, d.CellY[c]) << i;
    const DrawOp landed = StripOps(d, frames[53])[i - 1];
    EXPECT_EQ(landed.rop, Rop::SRCCOPY);
    EXPECT_EQ(landed.dx, d.CellX[c]) << i;
    EXPECT_EQ(landed.dy, d.CellY[c]) << i;
    EXPECT_EQ(d.effects.columnSpin.SpinTargetX[i], d.CellX[c]);
  }
  const int n = d.Display.Width() * d.Display.Height();
  EXPECT_TRUE(std::equal(d.Display.Pixels(), d.Display.Pixels() + n, d.Pic_Dummy.Pixels()));
}

TEST(ColumnSpin, AfterTheCycleEveryCellHoldsItsIcon) {
  for (const FillScreen s : kFillScreens) {
    FillCycle cycle(s, 1);
    cycle.Run(FillColumnSpin);
    cycle.ExpectEveryCellHolds([&](int j) { return cycle.ShuffledCell(j); });
  }
}
