/*
 * Tests ClearToCorners, which moves each icon of a full grid to a screen corner picked by a random
 * draw. Every test loads a display, fills its grid and runs the clear, then checks frame counts,
 * logged blits or pixels; where the corners matter, the draws are queued before the clear takes
 * them. Corners run 1 top left, 2 top right, 3 bottom left, 4 bottom right.
 */
#include "effects/clear/corners.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects/full_grid.h"

namespace {

// 6 x 4 cells: ScreenW 228, ScreenH 152.
constexpr int kW = 228, kH = 152;

// Queues one draw per cell: corner 1 for cell 1, `rest` for every other cell.
void QueueCorners(DisplayFixture& f, const DisplayContext& d, float first, float rest) {
  f.random.Queue(first);
  for (int k = 2; k <= d.CellCount; ++k) f.random.Queue(rest);
}

// Copies the pixels row by row, so (x, y) is found at y * width + x.
std::vector<Pixel> Pixels(const Surface& s) {
  return {s.Pixels(), s.Pixels() + s.Width() * s.Height()};
}

}  // namespace

TEST(Corners, LastsTwentyFramesPerPaceAndEndsOnTheBackground) {
  // A higher pace is slower here; with 0 or less no frame is drawn.
  const struct { int pace, frames; } cases[] = {{4, 80}, {10, 200}, {1, 20}, {0, 0}, {-2, 0}};
  for (const auto& c : cases) {
    DisplayFixture f(kW, kH);
    f.settings.back_color = 0x00203040;
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    d.settings.icon_Fast = static_cast<std::int16_t>(c.pace);
    ClearToCorners(d);
    EXPECT_EQ(f.host.Frames().Count(), c.frames) << "pace " << c.pace;
    // SpeedWork keeps the sign of the pace: -2 gives -40, with no frame drawn.
    EXPECT_EQ(d.effects.corners.SpeedWork, 20 * c.pace);
    EXPECT_TRUE(AllOneColor(Pixels(d.Display), PixelFromColorRef(0x00203040))) << c.pace;
  }
}

TEST(Corners, TheTopLeftIconGoingToCornerOneMovesOnlyByTheMargin) {
  DisplayFixture f(kW, kH);
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  QueueCorners(f, d, 0.1f, 0.9f);
  KeepOps(f);
  ClearToCorners(d);
  const auto& frames = f.host.Frames().Frames();
  ASSERT_EQ(frames.size(), 80u);
  // Cell 1 starts at the margin (3, 3), so neither coordinate may ever grow or drop below 0.
  int lastX = 3, lastY = 3;
  for (const Frame& frame : frames) {
    const DrawOp* op = OpOfCell(frame, d, 1);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->blit, BlitKind::Stretch);
    EXPECT_EQ(op->rop, Rop::SRCPAINT);
    EXPECT_TRUE(op->dx <= lastX && op->dx >= 0 && op->dy <= lastY && op->dy >= 0);
    lastX = op->dx;
    lastY = op->dy;
  }
  // One of 80 steps covers 3 / 80 of a pixel, which still rounds to 3.
  EXPECT_EQ(OpOfCell(frames.front(), d, 1)->dx, 3);
  EXPECT_EQ(lastX, 0);
  EXPECT_EQ(lastY, 0);
}

TEST(Corners, EveryIconArrivesAtItsCornerWhereThePileIsOred) {
  DisplayFixture f(kW, kH);
  f.settings.back_color = 0x00000010;
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  // Cells 1..4 draw corners 1..4; the largest draw below 1 still means corner 4.
  f.random.Queue({0.1f, 0.3f, 0.6f, 0.99999994f});
  for (int k = 5; k <= d.CellCount; ++k) f.random.Queue(0.3f);
  std::vector<Pixel> last;
  // Each frame overwrites the copy, leaving the last one; Display itself is plain background once
  // the clear returns.
  f.host.Frames().onFrame = [&](const Frame&, const Surface& image) { last = Pixels(image); };
  KeepOps(f);
  ClearToCorners(d);
  f.host.Frames().onFrame = nullptr;
  const Frame& end = f.host.Frames().Frames().back();
  const struct {
    int cell, x, y;
  } arrivals[] = {{1, 0, 0}, {2, kW - 32, 0}, {3, 0, kH - 32}, {4, kW - 32, kH - 32}};
  for (const auto& a : arrivals) {
    EXPECT_EQ(d.effects.corners.TargetCorner[a.cell], a.cell);
    EXPECT_EQ(OpOfCell(end, d, a.cell)->dx, a.x) << "cell " << a.cell;
    EXPECT_EQ(OpOfCell(end, d, a.cell)->dy, a.y) << "cell " << a.cell;
  }
  const Pixel back = PixelFromColorRef(0x00000010);
  // Alone in its corner, cell 1 shows over the background; cells 2 and 5..24
  // pile up at the top right.
  EXPECT_EQ(last[16 * kW + 16], CellColor(1) | back);
  Pixel pile = back | CellColor(2);
  for (int k = 5; k <= d.CellCount; ++k) pile |= CellColor(k);
  // Column kW - 16 is the middle of an icon spanning kW - 32 to kW - 1.
  EXPECT_EQ(last[16 * kW + kW - 16], pile);
}
