#include "effects/fill/arc_swing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "display/display_fixture.h"
#include "effects/fill_cycle.h"
#include "effects/scripted_shuffle.h"

namespace {

// Feeds one group of RowCount icons and gives the refreshes it made.
int FramesOfOneGroup(DisplayFixture& f, DisplayContext& d) {
  const int before = f.host.Frames().Count();
  for (int i = 0; i < d.RowCount; ++i) FillArcSwing(d);
  return f.host.Frames().Count() - before;
}

// The pattern slot k swung on, from its arc after a swing of `frames` frames:
// the start angle and the sense of the turn tell the six patterns apart.
int PatternAfterSwing(const ArcSwingState& a, int k, int frames) {
  const double start = a.ArcAngle[k] - frames * a.ArcTurn[k];
  const bool clockwise = a.ArcTurn[k] > 0;
  const struct {
    double angle;
    bool clockwise;
  } patterns[] = {{15, true}, {30, false}, {0, true}, {45, false}, {30, true}, {60, false}};
  for (int p = 0; p < 6; ++p) {
    if (std::abs(start - patterns[p].angle) < 1e-6 && clockwise == patterns[p].clockwise) return p;
  }
  return -1;
}

// The blits of a frame after its restore from Pic_Dummy (none without one).
std::vector<DrawOp> OpsAfterRestore(const DisplayContext& d, const Frame& frame) {
  const auto restore = std::find_if(frame.ops.rbegin(), frame.ops.rend(),
                                    [&](const DrawOp& op) { return op.src == d.Pic_Dummy.Name(); });
  if (restore == frame.ops.rend()) return {};
  return {restore.base(), frame.ops.end()};
}

// A 4 x 4 grid of 32-pixel cells without margins: the corners of columns and
// rows 2 and 3 lie at or beyond ScreenW / 2 = ScreenH / 2 = 64.
DisplayContext& LoadSquareGrid(DisplayFixture& f) {
  f.settings.icon_kankaku = 0;
  f.settings.CellSize = 32;
  f.settings.icon_Fast = 1;
  DisplayContext& d = f.Load();
  d.EffectStart = true;
  return d;
}

}  // namespace

TEST(ArcSwing, FramesPerGroupFollowThePace) {
  // Swing frames while the counter, growing by (11 - pace) / 10, stays within
  // 30; then the landing frame. Paces above 10 run as 10.
  const struct {
    int pace;
    int swingFrames;
  } cases[] = {{1, 31},   {6, 61},      {4, 43}, {7, 75}, {10, 300},
               {11, 300}, {32767, 300}, {0, 28}, {-5, 19}};
  for (const auto& c : cases) {
    DisplayFixture f(190, 152);  // 5 x 4 cells
    f.settings.icon_Fast = static_cast<std::int16_t>(c.pace);
    DisplayContext& d = f.Load();
    d.EffectStart = true;
    EXPECT_EQ(FramesOfOneGroup(f, d), c.swingFrames + 1) << "pace " << c.pace;
    EXPECT_EQ(FramesOfOneGroup(f, d), c.swingFrames + 1) << "pace " << c.pace;
  }
}

TEST(ArcSwing, GroupsAlternateBetweenQuadrantsAndOneRandomPattern) {
  DisplayFixture f(128, 128);
  DisplayContext& d = LoadSquareGrid(f);
  ASSERT_EQ(d.ScreenW / 2, 64);
  // Cells by (x, y): 6 (32, 32), 9 (64, 0), 3 (0, 64), 11 (64, 64); then 13..16;
  // then 1 (0, 0), 10 (64, 32), 8 (32, 96), 12 (64, 96); then the rest.
  QueueShuffle(f.random, {6, 9, 3, 11, 13, 14, 15, 16, 1, 10, 8, 12, 2, 4, 5, 7});
  const ArcSwingState& a = d.effects.arcSwing;

  // Group 1 by quadrant: only the two upper cells draw; the corner at x = 64
  // counts as right and the corners at y = 64 as lower.
  f.random.Queue({0.7f, 0.2f, 0.5f});  // upper left: 1; upper right: 3; then ArcPattern 3
  FramesOfOneGroup(f, d);
  EXPECT_TRUE(f.random.QueueEmpty());
  const int group1[] = {1, 3, 2, 5};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(PatternAfterSwing(a, k, 31), group1[k - 1]) << k;
  EXPECT_EQ(a.ArcPattern, 3);
  EXPECT_FALSE(a.ArcByQuadrant);

  // Group 2: every slot takes ArcPattern, drawing and reseeding nothing while it collects.
  const int reseeds = f.random.Reseeds(), draws = f.random.Draws();
  for (int i = 0; i < 3; ++i) FillArcSwing(d);
  EXPECT_EQ(f.random.Reseeds(), reseeds);
  EXPECT_EQ(f.random.Draws(), draws);
  f.random.Queue(0.99f);  // the next group's pattern would be 5
  FillArcSwing(d);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(PatternAfterSwing(a, k, 31), 3) << k;
  EXPECT_EQ(a.ArcPattern, 5);
  EXPECT_TRUE(a.ArcByQuadrant);

  // Group 3 by quadrant again, the other draw of each upper quarter.
  f.random.Queue({0.2f, 0.7f});  // upper left: 0; upper right: 4
  FramesOfOneGroup(f, d);
  const int group3[] = {0, 4, 2, 5};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(PatternAfterSwing(a, k, 31), group3[k - 1]) << k;
  EXPECT_EQ(d.PlacedCount, 12);
}

TEST(ArcSwing, IconsEnterAtTheirEdgePointsAndEndOnTheirCells) {
  DisplayFixture f(128, 128);
  DisplayContext& d = LoadSquareGrid(f);
  QueueShuffle(f.random, {6, 9, 3, 11, 13, 14, 15, 16, 1, 2, 4, 5, 7, 8, 10, 12});
  f.random.Queue({0.2f, 0.7f});  // cell 6: pattern 0; cell 9: pattern 4
  f.host.Frames().keepFrames = true;
  f.host.Frames().keepOps = true;
  FramesOfOneGroup(f, d);
  const std::vector<Frame>& frames = f.host.Frames().Frames();
  ASSERT_EQ(frames.size(), 32u);

  // Entry points: right edge (128, 32), bottom edge (64, 128), top edge (0, -32), (64, -32).
  const Point entry[] = {{128, 32}, {64, 128}, {0, -32}, {64, -32}};
  const Point cell[] = {{32, 32}, {64, 0}, {0, 64}, {64, 64}};
  auto expectNear = [](const DrawOp& op, Point p, const char* what, int k) {
    EXPECT_LE(std::abs(op.dx - p.x), 1) << what << " slot " << k;
    EXPECT_LE(std::abs(op.dy - p.y), 1) << what << " slot " << k;
  };
  for (int frame : {0, 30}) {
    const std::vector<DrawOp> ops = OpsAfterRestore(d, frames[frame]);
    ASSERT_EQ(ops.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
      const DrawOp& op = ops[k - 1];
      EXPECT_EQ(op.src, d.Pic_Null.Name());
      EXPECT_EQ(op.rop, Rop::SRCPAINT);
      EXPECT_EQ(op.sy, 32 * (k - 1));
      expectNear(op, frame == 0 ? entry[k - 1] : cell[k - 1], frame == 0 ? "entry" : "end", k);
    }
  }
  // The landing frame sets every icon exactly on its cell, opaque.
  const std::vector<DrawOp> landing = OpsAfterRestore(d, frames[31]);
  ASSERT_EQ(landing.size(), 4u);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(landing[k - 1].rop, Rop::SRCCOPY);
    EXPECT_EQ(landing[k - 1].dx, cell[k - 1].x);
    EXPECT_EQ(landing[k - 1].dy, cell[k - 1].y);
  }
  EXPECT_TRUE(std::equal(d.Display.Pixels(), d.Display.Pixels() + 128 * 128, d.Pic_Dummy.Pixels()));
}

TEST(ArcSwing, AfterTheCycleEveryCellHoldsItsIcon) {
  for (const FillScreen s : kFillScreens) {
    FillCycle cycle(s, 9);
    cycle.Run(FillArcSwing);
    cycle.ExpectEveryCellHolds([&](int j) { return cycle.ShuffledCell(j); });
  }
}
