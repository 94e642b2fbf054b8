#include "effects/clear/fold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "display/effect_table.h"
#include "effects/full_grid.h"

namespace {

// 6 x 4 cells of 38 pixels: ScreenW 228, ScreenH 152.
constexpr int kW = 228, kH = 152;
constexpr ColorRef kBack = 0x00203040;

// The strip blits of the icon in cell (c, r) in a logged frame, strip 0 first.
std::vector<DrawOp> StripsOf(const Frame& frame, int cell, int c, int r) {
  std::vector<DrawOp> strips;
  for (const DrawOp& op : frame.ops) {
    if (op.blit == BlitKind::Stretch && op.sy == r * cell && op.sx >= c * cell &&
        op.sx < c * cell + cell) {
      strips.push_back(op);
    }
  }
  std::sort(strips.begin(), strips.end(),
            [](const DrawOp& a, const DrawOp& b) { return a.sx < b.sx; });
  return strips;
}

// Whether a strip blit of a 32-pixel icon (three strips) in 38-pixel cells
// has the place of a strip folding towards the cell's left edge.
bool FoldsLeft(const DrawOp& op) {
  const int c = op.sx / 38, s = (op.sx % 38) / 12, f = 12 - op.dw;
  return op.dx == c * 38 + s * (12 - f) && op.dy == op.sy + IntDiv((1 - s) * f, 4);
}

bool FoldsRight(const DrawOp& op) {
  const int c = op.sx / 38, s = (op.sx % 38) / 12, f = 12 - op.dw;
  return op.dx == c * 38 + s * (12 - f) + 2 * f && op.dy == op.sy + IntDiv(s * f, 4);
}

std::vector<Pixel> Pixels(const Surface& s) {
  return {s.Pixels(), s.Pixels() + s.Width() * s.Height()};
}

}  // namespace

TEST(Fold, StripsOfLeftAndRightFoldingRowsAtPaceFive) {
  DisplayFixture f(kW, kH);
  f.settings.icon_Fast = 5;
  f.settings.back_color = kBack;
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  KeepOps(f);
  f.host.Frames().keepCopies = true;
  ClearFold(d, 1);
  const auto& frames = f.host.Frames().Frames();
  // The set-up puts the whole snapshot on the screen.
  EXPECT_EQ(frames.at(0).ops.front().blit, BlitKind::Copy);
  EXPECT_EQ(frames.at(0).ops.front().src, "Pic_Copy");
  EXPECT_EQ(frames.at(0).ops.front().dh, kH);
  // Row 0 folds in frames 0..5 (f = 2, 4, ..., 12) and shows blank in frame 6;
  // row 1 then folds from frame 7 (f = 2), frame 8 is its f = 4.
  const struct {
    int frame, row, width;
    int dx[3], dy[3], dh[3];
  } cases[] = {
      {0, 0, 10, {0, 10, 20}, {0, 0, 0}, {32, 32, 32}},
      {1, 0, 8, {0, 8, 16}, {1, 0, -1}, {30, 32, 34}},
      {7, 1, 10, {4, 14, 24}, {0, 0, 1}, {32, 32, 30}},
      {8, 1, 8, {8, 16, 24}, {0, 1, 2}, {32, 30, 28}},
  };
  for (const auto& t : cases) {
    const Frame& frame = frames.at(t.frame);
    // Each frame first blanks the finished rows and the current one.
    const DrawOp& fill = frame.ops.at(t.frame == 0 ? 1 : 0);
    EXPECT_EQ(fill.blit, std::nullopt);
    EXPECT_EQ(fill.dw, kW);
    EXPECT_EQ(fill.dh, (t.row + 1) * 38);
    for (int c = 0; c < d.ColCount; ++c) {
      const std::vector<DrawOp> strips = StripsOf(frame, 38, c, t.row);
      ASSERT_EQ(strips.size(), 3u) << "frame " << t.frame << " column " << c;
      for (int s = 0; s < 3; ++s) {
        const DrawOp& op = strips[s];
        EXPECT_EQ(op.blit, BlitKind::Stretch);
        EXPECT_EQ(op.rop, Rop::SRCCOPY);
        EXPECT_EQ(op.sx, c * 38 + 12 * s);
        EXPECT_EQ(op.sw, 12);
        EXPECT_EQ(op.sh, 32);
        EXPECT_EQ(op.dw, t.width);
        EXPECT_EQ(op.dx - c * 38, t.dx[s]) << "frame " << t.frame << " strip " << s;
        EXPECT_EQ(op.dy - t.row * 38, t.dy[s]) << "frame " << t.frame << " strip " << s;
        EXPECT_EQ(op.dh, t.dh[s]) << "frame " << t.frame << " strip " << s;
      }
    }
  }
  // At f = 4 the first icon is squeezed into 24 pixels and the next row still stands.
  const Frame& f4 = frames.at(1);
  EXPECT_EQ(f4.pixels[19 * kW + 12], CellColor(1));
  EXPECT_EQ(f4.pixels[19 * kW + 30], PixelFromColorRef(kBack));
  EXPECT_EQ(f4.pixels[(38 + 19) * kW + 19], CellColor(2));
  // The last fold frame of a line (f = 12, strips of width 0) already shows it blank.
  for (int x = 0; x < kW; ++x) {
    for (int y = 0; y <= 38; ++y) {
      ASSERT_EQ(frames.at(5).pixels[y * kW + x], PixelFromColorRef(kBack)) << x << "," << y;
    }
  }
}

TEST(Fold, FramesPerLineFollowThePaceAndEveryLineEndsBlank) {
  // Fold frames 12 \ SpeedWork plus one blank frame per line; the last line's blank
  // frame is not shown. From pace 12 on a line would never finish: it runs as 10.
  const struct {
    int pace, mode, perLine;
  } cases[] = {{1, 1, 4},      {3, 1, 5},   {5, 1, 7},  {7, 1, 13},  {9, 1, 13},
               {10, 1, 13},    {10, 2, 13}, {4, 2, 5},  {11, 1, 13}, {12, 1, 13},
               {32767, 2, 13}, {0, 1, 3},   {-20, 2, 1}};
  for (const auto& c : cases) {
    DisplayFixture f(kW, kH);
    f.settings.back_color = kBack;
    f.settings.icon_Fast = static_cast<std::int16_t>(c.pace);
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    ClearFold(d, c.mode);
    const int lines = c.mode == 1 ? d.RowCount : d.ColCount;
    EXPECT_EQ(f.host.Frames().Count(), lines * c.perLine - 1) << "pace " << c.pace;
    EXPECT_TRUE(AllOneColor(Pixels(d.Display), PixelFromColorRef(kBack))) << "pace " << c.pace;
  }
}

TEST(Fold, ModeTwoAlternatesByRowWithinEachColumn) {
  // On a one-row grid every column's only icon folds left.
  const struct { int w, h; } grids[] = {{kW, kH}, {kW, 38}};
  for (const auto& g : grids) {
    DisplayFixture f(g.w, g.h);
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    KeepOps(f);
    ClearFold(d, 2);
    int strips = 0;
    for (const Frame& frame : f.host.Frames().Frames()) {
      for (const DrawOp& op : frame.ops) {
        if (op.blit != BlitKind::Stretch) continue;
        ++strips;
        const int r = op.sy / 38;
        EXPECT_TRUE(r % 2 == 0 ? FoldsLeft(op) : FoldsRight(op)) << op.sx << "," << op.sy;
      }
    }
    // Pace 4: f = 3, 6, 9, 12 for every column, three strips per icon.
    EXPECT_EQ(strips, d.ColCount * 4 * d.RowCount * 3);
  }
}

TEST(Fold, ABigIconIsCutIntoFiveStripsReachingIntoTheNextCell) {
  DisplayFixture f(162, 108);  // 3 x 2 cells of 54 pixels
  f.settings.icon_Size = 48;
  f.settings.CellSize = 54;
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  KeepOps(f);
  ClearFold(d, 1);
  const Frame& first = f.host.Frames().Frames().front();
  for (int c = 0; c < d.ColCount; ++c) {
    const std::vector<DrawOp> strips = StripsOf(first, 54, c, 0);
    ASSERT_EQ(strips.size(), 5u);
    EXPECT_EQ(strips.back().sx + strips.back().sw - c * 54, 60);
    EXPECT_EQ(strips.back().sh, 48);
  }
}

TEST(Fold, ClearSequencesFiveAndSixFoldByRowsAndByColumns) {
  const struct {
    int sequence;
    const char* name;
    int frames;
  } cases[] = {{5, "ClearFold(1)", 4 * 5 - 1}, {6, "ClearFold(2)", 6 * 5 - 1}};
  for (const auto& c : cases) {
    DisplayFixture f(kW, kH);
    DisplayContext& d = f.Load();
    FillGrid(f, d);
    RunClear(d, c.sequence);
    EXPECT_EQ(d.effect, c.name);
    EXPECT_EQ(f.host.Frames().Count(), c.frames) << c.name;
  }
}
