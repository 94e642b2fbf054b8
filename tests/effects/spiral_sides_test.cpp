#include "effects/fill/spiral_sides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "display/display_fixture.h"
#include "effects/fill_cycle.h"
#include "platform/numeric.h"

namespace {

struct Cell {
  int col, row;  // column from 1, row from 0
  bool operator==(const Cell&) const = default;
};

struct Side {
  int ring;
  std::vector<Cell> cells;
};

// The sides ring by ring as the rings are laid out (ring n: top row n - 1,
// right column, bottom row, left column), until every cell has its side.
std::vector<Side> RingSides(int cols, int rows) {
  std::vector<Side> sides;
  int left = cols * rows;
  for (int n = 1; left > 0; ++n) {
    Side ring[4] = {{n, {}}, {n, {}}, {n, {}}, {n, {}}};
    for (int c = n; c <= cols - n + 1; ++c) ring[0].cells.push_back({c, n - 1});
    for (int r = n; r <= rows - n; ++r) ring[1].cells.push_back({cols - n + 1, r});
    for (int c = cols - n; c >= n; --c) ring[2].cells.push_back({c, rows - n});
    for (int r = rows - n - 1; r >= n; --r) ring[3].cells.push_back({n, r});
    for (Side& side : ring) {
      if (left == 0 || side.cells.empty()) continue;
      left -= static_cast<int>(side.cells.size());
      sides.push_back(std::move(side));
    }
  }
  return sides;
}

// A cols x rows grid of small icons (size 8 in cells of 10) unless told otherwise.
struct SpiralGrid {
  SpiralGrid(int cols, int rows, int iconSize = 8, int margin = 1, int pace = 1)
      : f(cols * (iconSize + 2 * margin), rows * (iconSize + 2 * margin)) {
    f.settings.icon_Size = iconSize;
    f.settings.icon_kankaku = static_cast<std::int16_t>(margin);
    f.settings.CellSize = iconSize + 2 * margin;
    f.settings.icon_Fast = static_cast<std::int16_t>(pace);
    f.settings.Pc_Spec = 0;
  }
  DisplayFixture f;
};

// What the frame log showed of one side: its motion frames and final frame.
struct Flight {
  int frames = 0;
  std::vector<Cell> cells;  // where the final frame set the icons down
  int placedBefore = 0;     // PlacedCount during the flight
};

// Runs a whole cycle and reads every side's flight from the trace: a final
// frame is the one whose icons are copied opaque from their own place.
std::vector<Flight> RunCycle(SpiralGrid& g) {
  DisplayContext& d = g.f.Load();
  const double cellSize = d.settings.CellSize, margin = d.settings.icon_kankaku;
  std::vector<Flight> flights(1);
  g.f.host.Frames().keepOps = true;
  g.f.host.Frames().onFrame = [&](const Frame& frame, const Surface&) {
    Flight& current = flights.back();
    ++current.frames;
    bool final = false;
    for (const DrawOp& op : frame.ops) {
      if (op.src != "Pic_Null" || op.rop != Rop::SRCCOPY) continue;
      final = true;
      EXPECT_EQ(op.sx, op.dx);
      EXPECT_EQ(op.sy, op.dy);
      current.cells.push_back({static_cast<int>((op.dx - margin) / cellSize) + 1,
                               static_cast<int>((op.dy - margin) / cellSize)});
    }
    if (final) {
      current.placedBefore = d.PlacedCount;
      flights.emplace_back();
    }
  };
  d.EffectStart = true;
  for (int i = 0; i < d.CellCount; ++i) FillSpiralSides(d);
  g.f.host.Frames().onFrame = nullptr;
  EXPECT_EQ(d.PlacedCount, d.CellCount);
  EXPECT_EQ(flights.back().frames, 0) << "frames after the last side";
  flights.pop_back();
  return flights;
}

std::vector<Cell> Sorted(std::vector<Cell> cells) {
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
    return std::pair(a.col, a.row) < std::pair(b.col, b.row);
  });
  return cells;
}

std::vector<int> SizesOf(const std::vector<Flight>& flights) {
  std::vector<int> sizes;
  for (const Flight& f : flights) sizes.push_back(static_cast<int>(f.cells.size()));
  return sizes;
}

}  // namespace

TEST(SpiralSides, SideSizesOfTheGrids) {
  const struct {
    int cols, rows;
    std::vector<int> sizes;
  } cases[] = {
      {16, 12, {16, 11, 15, 10, 14, 9, 13, 8, 12, 7, 11, 6, 10, 5, 9, 4, 8, 3, 7, 2, 6, 1, 5}},
      {5, 3, {5, 2, 4, 1, 3}},
      {3, 3, {3, 2, 2, 1, 1}},
      {3, 5, {3, 4, 2, 3, 1, 2}},
      {1, 4, {1, 3}},
      {4, 1, {4}},
      {1, 1, {1}},
  };
  for (const auto& c : cases) {
    SpiralGrid g(c.cols, c.rows);
    EXPECT_EQ(SizesOf(RunCycle(g)), c.sizes) << c.cols << " x " << c.rows;
  }
}

TEST(SpiralSides, EveryGridShapeFliesItsRingsSideBySideAsEachSideCompletes) {
  for (int cols = 1; cols <= 9; ++cols) {
    for (int rows = 1; rows <= 9; ++rows) {
      SpiralGrid g(cols, rows, 2, 0);
      const std::vector<Flight> flights = RunCycle(g);
      const std::vector<Side> sides = RingSides(cols, rows);
      ASSERT_EQ(flights.size(), sides.size()) << cols << " x " << rows;
      int placed = 0;
      for (std::size_t i = 0; i < sides.size(); ++i) {
        EXPECT_EQ(Sorted(flights[i].cells), Sorted(sides[i].cells))
            << cols << " x " << rows << " side " << i;
        placed += static_cast<int>(sides[i].cells.size());
        // The side flies in the call of its last icon, before that icon is counted.
        EXPECT_EQ(flights[i].placedBefore, placed - 1) << cols << " x " << rows << " side " << i;
      }
    }
  }
}

TEST(SpiralSides, FramesPerRingFollowThePaceAndEachSidesDrawnFlight) {
  const struct {
    int cols, rows, pace;
    std::vector<int> perRing;  // motion frames per leg, ring by ring
  } cases[] = {
      {42, 42, 4, {40, 36, 32, 28, 25, 22, 19, 17, 15, 13, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {24, 24, 1, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}},
      {5, 3, 4, {40, 36}},
  };
  for (const auto& c : cases) {
    SpiralGrid g(c.cols, c.rows, 4, 0, c.pace);
    const std::vector<Side> sides = RingSides(c.cols, c.rows);
    // Every third side two legs (just below one half), the others straight (one half and above).
    std::vector<bool> straight;
    for (std::size_t i = 0; i < sides.size(); ++i) {
      straight.push_back(i % 3 != 0);
      g.f.random.Queue(straight.back() ? (i % 2 ? 0.5f : 0.99f) : (i % 2 ? 0.49999997f : 0.0f));
    }
    const std::vector<Flight> flights = RunCycle(g);
    ASSERT_EQ(flights.size(), sides.size());
    ASSERT_EQ(static_cast<int>(c.perRing.size()), sides.back().ring);
    for (std::size_t i = 0; i < sides.size(); ++i) {
      const int legFrames = c.perRing[sides[i].ring - 1];
      EXPECT_EQ(flights[i].frames, (straight[i] ? 1 : 2) * legFrames + 1)
          << c.cols << " x " << c.rows << " side " << i << " ring " << sides[i].ring;
    }
    // One fresh choice per side: a reseed and one draw.
    EXPECT_EQ(g.f.random.Draws(), static_cast<int>(sides.size()));
    EXPECT_EQ(g.f.random.Reseeds(), static_cast<int>(sides.size()));
  }
}

TEST(SpiralSides, PaceOutsideTheRangeStillEnds) {
  const struct {
    int pace;
    int firstSideFrames;
  } cases[] = {{0, 1}, {-3, 1}, {11, 111}};
  for (const auto& c : cases) {
    SpiralGrid g(5, 3, 8, 1, c.pace);
    g.f.random.Queue(0.5f);  // the first side flies straight
    const std::vector<Flight> flights = RunCycle(g);
    ASSERT_EQ(flights.size(), 5u);
    EXPECT_EQ(flights[0].frames, c.firstSideFrames) << "pace " << c.pace;
    if (c.pace <= 0) {
      for (const Flight& f : flights) EXPECT_EQ(f.frames, 1) << "pace " << c.pace;
    }
  }
}

// Flights start at the top-left corner of an icon centred on the screen,
// from half the screen rounded down.
TEST(SpiralSides, FlightsStartAtTheCornerOfTheCentredIcon) {
  const struct {
    int cols, rows, iconSize, margin;
    double x, y;
  } cases[] = {{5, 3, 32, 3, 79, 41}, {5, 3, 31, 2, 71.5, 36.5}, {3, 5, 31, 2, 36.5, 71.5}};
  for (const auto& c : cases) {
    SpiralGrid g(c.cols, c.rows, c.iconSize, c.margin);
    DisplayContext& d = g.f.Load();
    d.EffectStart = true;
    FillSpiralSides(d);
    EXPECT_DOUBLE_EQ(d.effects.spiralSides.SpiralOriginX, c.x) << c.iconSize;
    EXPECT_DOUBLE_EQ(d.effects.spiralSides.SpiralOriginY, c.y) << c.iconSize;
  }
}

// The first side of a 5 x 3 grid of 32-pixel icons (cells of 38) at pace 1:
// every icon starts from the centred icon's corner (79, 41) and flies to (38 (c - 1) + 3, 3).
TEST(SpiralSides, TwoLegFlightMovesAlongTheSideThenOntoItAndStraightFlightMovesBoth) {
  for (const bool straight : {false, true}) {
    SpiralGrid g(5, 3, 32, 3, 1);
    g.f.random.Queue(straight ? 0.5f : 0.49999997f);
    DisplayContext& d = g.f.Load();
    std::vector<std::vector<DrawOp>> frames;
    g.f.host.Frames().keepOps = true;
    g.f.host.Frames().onFrame = [&](const Frame& frame, const Surface&) {
      frames.push_back(frame.ops);
    };
    d.EffectStart = true;
    for (int i = 0; i < 5; ++i) FillSpiralSides(d);
    const int legs = straight ? 1 : 2;
    ASSERT_EQ(static_cast<int>(frames.size()), 10 * legs + 1);
    // The first frame also shows the set-up's fill of the screen.
    ASSERT_EQ(frames[0].front().blit, std::nullopt);
    frames[0].erase(frames[0].begin());
    for (int n = 1; n <= 10 * legs + 1; ++n) {
      const std::vector<DrawOp>& ops = frames[n - 1];
      ASSERT_EQ(ops.size(), 6u) << "frame " << n;
      EXPECT_EQ(ops[0].src, "Pic_Dummy");
      EXPECT_EQ(ops[0].dw, 190);
      for (int c = 1; c <= 5; ++c) {
        const DrawOp& op = ops[c];
        const double tx = 38 * (c - 1) + 3, ty = 3;
        // How far along each axis the icon is after n frames (no half pixels on these paths).
        const double xDone = std::min(n, 10) / 10.0;
        const double yDone = straight ? xDone : std::clamp(n - 10, 0, 10) / 10.0;
        EXPECT_EQ(op.src, "Pic_Null");
        EXPECT_EQ(op.sx, tx);
        EXPECT_EQ(op.sy, ty);
        EXPECT_EQ(op.dw, 32);
        EXPECT_EQ(op.dx, RoundHalfEven(79 + (tx - 79) * xDone)) << "frame " << n << " icon " << c;
        EXPECT_EQ(op.dy, RoundHalfEven(41 + (ty - 41) * yDone)) << "frame " << n << " icon " << c;
        EXPECT_EQ(op.rop, n <= 10 * legs ? Rop::SRCPAINT : Rop::SRCCOPY);
      }
    }
    g.f.host.Frames().onFrame = nullptr;
  }
}

TEST(SpiralSides, EveryCellHoldsTheIconFedForItOverAFreshBackground) {
  // Grids of every shape, a square among them: the order of the rings follows the shape.
  const struct { int cols, rows; } grids[] = {{5, 3}, {3, 5}, {4, 4}, {1, 4}, {4, 1}};
  for (const auto& grid : grids) {
    FillCycle cycle({38 * grid.cols, 38 * grid.rows}, 1);
    cycle.Run(FillSpiralSides);
    // Icon j lands in the j-th cell of the rings' sides, in their order.
    std::vector<int> cellOf = {0};
    for (const Side& side : RingSides(grid.cols, grid.rows)) {
      for (const Cell& cell : side.cells) {
        cellOf.push_back((cell.col - 1) * grid.rows + cell.row + 1);
      }
    }
    cycle.ExpectEveryCellHolds([&](int j) { return cellOf[j]; });
  }
}
