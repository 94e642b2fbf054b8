#include "effects/clear/balloon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "display/effect_table.h"
#include "effects/full_grid.h"
#include "effects/scripted_shuffle.h"

namespace {

constexpr ColorRef kBack = 0x00203040;
constexpr float kSideways = 0.2f, kUpwards = 0.7f;

// The swollen-icon blits of a logged frame, in drawing order.
std::vector<DrawOp> IconBlits(const Frame& frame) {
  std::vector<DrawOp> blits;
  for (const DrawOp& op : frame.ops) {
    if (op.blit == BlitKind::Stretch && op.src == "Pic_Copy") blits.push_back(op);
  }
  return blits;
}

int FillsOf(const Frame& frame) {
  int fills = 0;
  for (const DrawOp& op : frame.ops) fills += !op.blit;
  return fills;
}

std::vector<Pixel> Pixels(const Surface& s) {
  return {s.Pixels(), s.Pixels() + s.Width() * s.Height()};
}

}  // namespace

TEST(Balloon, GrowthFramesPerGroupFollowThePace) {
  // Every group: its growth frames, then ten flattening frames. From pace 11 on
  // the icons would never reach six times their size: they grow as at pace 10.
  const struct {
    int pace, growth;
  } cases[] = {{1, 5},  {2, 5},  {3, 6},   {4, 6},   {5, 7},      {6, 9}, {7, 10},
               {8, 13}, {9, 19}, {10, 37}, {11, 37}, {32767, 37}, {0, 5}, {-10, 3}};
  for (const auto& c : cases) {
    DisplayFixture f(152, 76);  // 4 x 2 cells: a single group
    f.settings.icon_Fast = static_cast<std::int16_t>(c.pace);
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    ClearBalloon(d);
    EXPECT_EQ(f.host.Frames().Count(), c.growth + 10) << "pace " << c.pace;
  }
}

TEST(Balloon, IconsSwellCentredOnTheirCellsThenFlatten) {
  for (const float flattening : {kSideways, kUpwards}) {
    DisplayFixture f(152, 76);
    f.settings.icon_Fast = 4;
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    QueueShuffle(f.random, {3, 1, 2, 4, 5, 6, 7, 8});
    f.random.Queue(flattening);
    KeepOps(f);
    ClearBalloon(d);
    const auto& frames = f.host.Frames().Frames();
    ASSERT_EQ(frames.size(), 16u);
    const int widths[] = {43, 58, 79, 106, 143, 194};
    for (int k = 0; k < 6; ++k) {
      const std::vector<DrawOp> blits = IconBlits(frames[k]);
      ASSERT_EQ(blits.size(), 8u);
      EXPECT_EQ(blits[0].sx, RoundHalfEven(d.CellX[3]));  // in shuffled order
      for (const DrawOp& op : blits) {
        EXPECT_EQ(op.rop, Rop::SRCPAINT);
        EXPECT_EQ(op.sw, 32);
        EXPECT_EQ(op.dw, widths[k]) << "growth frame " << k;
        EXPECT_EQ(op.dh, widths[k]) << "growth frame " << k;
        // Centred on the icon square, to within the rounding of the corner.
        EXPECT_LE(std::abs(2 * op.dx + op.dw - (2 * op.sx + 32)), 2) << "growth frame " << k;
        EXPECT_LE(std::abs(2 * op.dy + op.dh - (2 * op.sy + 32)), 2) << "growth frame " << k;
      }
    }
    // Ten steps of 193.71 / 10 along one side, from the same corner.
    const DrawOp swollen = IconBlits(frames[5])[0];
    for (int k = 1; k <= 10; ++k) {
      const DrawOp op = IconBlits(frames[5 + k])[0];
      const int shrinking = flattening == kSideways ? op.dw : op.dh;
      const int kept = flattening == kSideways ? op.dh : op.dw;
      EXPECT_EQ(shrinking, RoundHalfEven(193.710244 * (10 - k) / 10)) << "flattening frame " << k;
      EXPECT_EQ(kept, 194);
      EXPECT_EQ(op.dx, swollen.dx);
      EXPECT_EQ(op.dy, swollen.dy);
    }
  }
}

TEST(Balloon, ClearsTwentyCellsInGroupsOfEightEightAndFour) {
  DisplayFixture f(190, 152);  // 5 x 4 cells
  f.settings.back_color = kBack;
  f.settings.icon_Fast = 4;
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  std::vector<int> order;
  for (int k = 20; k >= 1; --k) order.push_back(k);
  QueueShuffle(f.random, order);
  f.random.Queue({kSideways, kUpwards, kSideways});
  KeepOps(f);
  std::vector<Pixel> dummyAfterFirstGroup;
  f.host.Frames().onFrame = [&](const Frame&, const Surface&) {
    if (f.host.Frames().Count() == 16) dummyAfterFirstGroup = Pixels(d.Pic_Dummy);
  };
  ClearBalloon(d);
  f.host.Frames().onFrame = nullptr;
  const auto& frames = f.host.Frames().Frames();
  ASSERT_EQ(frames.size(), 48u);  // three groups of 6 + 10 frames
  const struct {
    int firstFrame, firstCell, cells;
  } groups[] = {{0, 20, 8}, {16, 12, 8}, {32, 4, 4}};
  for (const auto& g : groups) {
    for (int k = 0; k < 6; ++k) {
      const Frame& frame = frames[g.firstFrame + k];
      const std::vector<DrawOp> blits = IconBlits(frame);
      ASSERT_EQ(static_cast<int>(blits.size()), g.cells);
      EXPECT_EQ(FillsOf(frame), g.cells);
      for (int j = 0; j < g.cells; ++j) {
        EXPECT_EQ(blits[j].sx, RoundHalfEven(d.CellX[g.firstCell - j]));
        EXPECT_EQ(blits[j].sy, RoundHalfEven(d.CellY[g.firstCell - j]));
      }
    }
  }
  // After the first group its cells are background for good; the others stand.
  const auto dummyAt = [&](int cell) {
    const int x = RoundHalfEven(d.CellX[cell]) + 16, y = RoundHalfEven(d.CellY[cell]) + 16;
    return dummyAfterFirstGroup[y * d.Pic_Dummy.Width() + x];
  };
  EXPECT_EQ(dummyAt(20), PixelFromColorRef(kBack));
  EXPECT_EQ(dummyAt(13), PixelFromColorRef(kBack));
  EXPECT_EQ(dummyAt(12), CellColor(12));
  EXPECT_EQ(dummyAt(1), CellColor(1));
  // In the end both Display and Pic_Dummy show only the background.
  EXPECT_TRUE(AllOneColor(Pixels(d.Display), PixelFromColorRef(kBack)));
  EXPECT_TRUE(AllOneColor(Pixels(d.Pic_Dummy), PixelFromColorRef(kBack)));
}

TEST(Balloon, IconsOfNoSizeShowOneGrowthFramePerGroup) {
  DisplayFixture f(24, 12);  // cells of 6 pixels (0 + 2 x 3): 4 x 2 cells
  f.settings.icon_Size = 0;
  f.settings.CellSize = 6;
  DisplayContext& d = f.Load();
  ASSERT_EQ(d.CellCount, 8);
  ClearBalloon(d);
  EXPECT_EQ(f.host.Frames().Count(), 11);
}

TEST(Balloon, IsClearSequenceEight) {
  DisplayFixture f(190, 152);  // 20 cells: three groups of 6 + 10 frames at pace 4
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  RunClear(d, 8);
  EXPECT_EQ(d.effect, "ClearBalloon");
  EXPECT_EQ(f.host.Frames().Count(), 48);
}
