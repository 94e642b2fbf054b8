#include "effects/clear/ring_dance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/full_grid.h"

namespace {

// 16 x 12 cells of 38 pixels with 32-pixel icons: ScreenW 608, ScreenH 456,
// centre (304, 228), ring radius 3 x (228 - 16) / 4 = 159.
constexpr int kW = 608, kH = 456;

struct Spot {
  int x, y;
};

Spot Drawn(const DrawOp* op) { return op ? Spot{op->dx, op->dy} : Spot{-9999, -9999}; }

}  // namespace

TEST(RingDance, RingPointsAreEvenlySpacedClockwiseInCellOrder) {
  DisplayFixture f(kW, kH);
  DisplayContext& d = f.Load();
  ASSERT_EQ(d.ColCount, 16);
  ASSERT_EQ(d.RowCount, 12);
  FillGrid(f, d);
  RingDance(d, 1);
  // Cell 96 straight below the centre and cell 192 straight above it lie 159
  // away; cell 192's cosine is a tiny negative number, so its dx floors to -1.
  const struct {
    int cell, x, y;
  } cases[] = {{1, 293, 53}, {48, 447, 212}, {96, 288, 371}, {144, 129, 212}, {192, 287, 53}};
  for (const auto& c : cases) {
    EXPECT_EQ(d.effects.ringDance.CircleX[c.cell], c.x) << "cell " << c.cell;
    EXPECT_EQ(d.effects.ringDance.CircleY[c.cell], c.y) << "cell " << c.cell;
  }
}

TEST(RingDance, EachFigureWalksItsLegsAndEndsOnTheSnapshot) {
  // Cell 1 sits at (3, 3); its vector to the ring is (Dx, Dy) = (290, 50).
  // Where it stands after SpeedWork, 2, 3 and 4 x SpeedWork frames:
  const struct {
    int figure;
    Spot at[4];
  } cases[] = {
      {1, {{293, -47}, {3, -97}, {-287, -47}, {3, 3}}},
      {2, {{-287, -47}, {3, -97}, {-287, -47}, {3, 3}}},
      {3, {{-287, 53}, {3, 103}, {-287, 53}, {3, 3}}},
      {4, {{-287, -47}, {3, 3}, {293, 53}, {3, 3}}},  // 4 sweeps through the ring point
  };
  DisplayFixture f(kW, kH);
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  d.settings.icon_Fast = 4;
  const int S = 40;
  for (const auto& c : cases) {
    KeepOps(f);
    RingDance(d, c.figure);
    const auto& frames = f.host.Frames().Frames();
    ASSERT_EQ(static_cast<int>(frames.size()), 4 * S + 1) << "figure " << c.figure;
    for (int leg = 0; leg < 4; ++leg) {
      const Spot p = Drawn(OpOfCell(frames[(leg + 1) * S - 1], d, 1));
      EXPECT_EQ(p.x, c.at[leg].x) << "figure " << c.figure << " frame " << (leg + 1) * S;
      EXPECT_EQ(p.y, c.at[leg].y) << "figure " << c.figure << " frame " << (leg + 1) * S;
    }
    // The closing frame copies the whole snapshot back.
    ASSERT_EQ(frames.back().ops.size(), 1u);
    EXPECT_EQ(frames.back().ops[0].blit, BlitKind::Copy);
    EXPECT_EQ(frames.back().ops[0].dw, kW);
    EXPECT_TRUE(ShowsSnapshot(d)) << "figure " << c.figure;
    EXPECT_NEAR(d.effects.ringDance.flight.PosX[1], d.CellX[1], 1e-9);
    EXPECT_NEAR(d.effects.ringDance.flight.PosY[1], d.CellY[1], 1e-9);
  }
}

TEST(RingDance, OnTheRingHigherCellsCoverLowerOnesOverTheBackground) {
  DisplayFixture f(kW, kH);
  f.settings.back_color = 0x00800000;
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  d.settings.icon_Fast = 1;
  std::vector<Pixel> onRing;
  int frame = 0;
  f.host.Frames().onFrame = [&](const Frame&, const Surface& image) {
    if (++frame == 30) onRing.assign(image.Pixels(), image.Pixels() + kW * kH);
  };
  RingDance(d, 4);
  f.host.Frames().onFrame = nullptr;
  ASSERT_FALSE(onRing.empty());
  // Cells 1 (293, 53) and 192 (287, 53) overlap at the top; 192 is drawn last,
  // copied as it is, not ORed.
  EXPECT_EQ(onRing[(53 + 16) * kW + 287 + 22], CellColor(192));
  // The middle of the ring is left in the background colour.
  EXPECT_EQ(onRing[228 * kW + 304], PixelFromColorRef(0x00800000));
}

TEST(RingDance, FiguresLastFourTimesSpeedWorkAndOneFrame) {
  // With a pace of 0 or less no leg has a frame: only the closing one is shown.
  const struct { int pace, frames; } cases[] = {{4, 161}, {10, 401}, {1, 41}, {0, 1}, {-3, 1}};
  DisplayFixture f(228, 152);  // 6 x 4 cells
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  for (const auto& c : cases) {
    d.settings.icon_Fast = static_cast<std::int16_t>(c.pace);
    for (int figure = 1; figure <= 4; ++figure) {
      const int before = f.host.Frames().Count();
      RingDance(d, figure);
      EXPECT_EQ(f.host.Frames().Count() - before, c.frames) << "pace " << c.pace;
      EXPECT_TRUE(ShowsSnapshot(d)) << "pace " << c.pace << " figure " << figure;
      EXPECT_FALSE(std::isnan(d.effects.ringDance.flight.PosX[1]) ||
                   std::isnan(d.effects.ringDance.flight.StepX[1]))
          << "pace " << c.pace;
    }
  }
}
