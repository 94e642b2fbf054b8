#include "effects/fill/flock.h"

#include <gtest/gtest.h>

#include <vector>

#include "display/display_fixture.h"
#include "effects/fill_cycle.h"
#include "platform/numeric.h"

namespace {

// Random values that choose a source (Int(4u) + 1), a corner or an edge (Int(4u)).
float Quarter(int k) { return k / 4.0f; }

// The set-up's shuffle draws first: zeros keep the cells in their order.
void QueueShuffle(ScriptedRandom& r, int cells) {
  for (int i = 0; i < cells; ++i) r.Queue(0.0f);
}

// A cols x rows grid; 32-pixel icons in cells of 38 unless told otherwise.
struct FlockGrid {
  FlockGrid(int cols, int rows, int pace = 4, int iconSize = 32, int margin = 3)
      : f(cols * (iconSize + 2 * margin), rows * (iconSize + 2 * margin)) {
    f.settings.icon_Size = iconSize;
    f.settings.icon_kankaku = static_cast<std::int16_t>(margin);
    f.settings.CellSize = iconSize + 2 * margin;
    f.settings.icon_Fast = static_cast<std::int16_t>(pace);
    f.settings.Pc_Spec = 0;
  }
  DisplayFixture f;
};

// Keeps the Pic_Null blits of every frame.
std::vector<std::vector<DrawOp>>& RecordIconBlits(DisplayFixture& f,
                                                  std::vector<std::vector<DrawOp>>& frames) {
  f.host.Frames().keepOps = true;
  f.host.Frames().onFrame = [&frames](const Frame& frame, const Surface&) {
    std::vector<DrawOp> icons;
    for (const DrawOp& op : frame.ops) {
      if (op.src == "Pic_Null") icons.push_back(op);
    }
    frames.push_back(std::move(icons));
  };
  return frames;
}

// Calls the effect for one flock and gives the frames it showed.
int FramesOfOneFlock(DisplayFixture& f, DisplayContext& d) {
  const int before = f.host.Frames().Count();
  for (int i = 0; i < d.RowCount; ++i) FillFlock(d);
  return f.host.Frames().Count() - before;
}

}  // namespace

// Sources 1, 2, 3, 4 in turn on 21 rows at pace 4, every draw forced: the
// set-up and each landing draw the next source and corner, sources 1 and 3
// draw an edge for every icon (3 also a point on it), and 3 its meeting point.
TEST(Flock, FramesPerFlockBySourceWithEveryDrawWhereItIsDrawn) {
  FlockGrid g(4, 21, 4, 4, 0);
  ScriptedRandom& r = g.f.random;
  QueueShuffle(r, 84);
  r.Queue({Quarter(0), Quarter(0)});  // set-up: source 1
  for (int i = 0; i < 21; ++i) r.Queue(Quarter(i % 4));
  r.Queue({Quarter(1), Quarter(0)});  // source 2
  r.Queue({Quarter(2), Quarter(0)});  // source 3
  for (int i = 0; i < 21; ++i) r.Queue({Quarter(i % 4), 0.5f});
  r.Queue(0.25f);                     // meeting at the centre
  r.Queue({Quarter(3), Quarter(1)});  // source 4, corner 1
  r.Queue({Quarter(0), Quarter(0)});  // after the last flock
  DisplayContext& d = g.f.Load();
  ASSERT_EQ(d.RowCount, 21);
  d.EffectStart = true;
  const int expected[] = {41, 41, 81, 41};
  for (int flock = 0; flock < 4; ++flock) {
    const int source = flock + 1;
    EXPECT_EQ(d.effects.flock.FlockSource, source);
    EXPECT_EQ(FramesOfOneFlock(g.f, d), expected[flock]) << "source " << source;
    EXPECT_EQ(d.effects.flock.FlockCount, 0);
  }
  EXPECT_EQ(d.PlacedCount, d.CellCount);
  EXPECT_TRUE(r.QueueEmpty());
  EXPECT_EQ(r.Draws(), 84 + 2 + 21 + 2 + 2 + 42 + 1 + 2 + 2);
  EXPECT_EQ(r.Reseeds(), 84 + 1 + 21 + 1 + 1 + 21 + 1 + 1 + 1);
}

// On a 4 x 3 grid (152 x 114, icons 32) slot 1 starts where its source says,
// and the first motion frame shows it one step of SpeedWork = 40 on its way.
TEST(Flock, EverySourceStartsWhereItSays) {
  const struct {
    int source, corner;
    std::vector<float> iconDraws;  // edge (and point) of slot 1
    double sx, sy;
  } cases[] = {
      {1, 0, {Quarter(0)}, 60, -32},
      {1, 0, {Quarter(1)}, 184, 41},
      {1, 0, {Quarter(2)}, 60, 146},
      {1, 0, {Quarter(3)}, -32, 41},
      {2, 0, {}, 60, 41},
      {3, 0, {Quarter(0), 0.5f}, 76, -32},
      {3, 0, {Quarter(1), 0.3f}, 184, 34},
      {3, 0, {Quarter(2), 0.9f}, 136, 146},
      {3, 0, {Quarter(3), 0.1f}, -32, 11},
      {4, 0, {}, -32, -32},
      {4, 1, {}, 184, 146},
      {4, 2, {}, -32, 146},
      {4, 3, {}, 184, -32},
  };
  for (const auto& c : cases) {
    FlockGrid g(4, 3);
    ScriptedRandom& r = g.f.random;
    QueueShuffle(r, 12);
    r.Queue({Quarter(c.source - 1), Quarter(c.corner)});
    for (int i = 0; i < 3; ++i) {
      for (float v : c.iconDraws) r.Queue(v);
    }
    if (c.source == 3) r.Queue(0.0f);  // meeting at the centre (60, 41)
    DisplayContext& d = g.f.Load();
    std::vector<std::vector<DrawOp>> frames;
    RecordIconBlits(g.f, frames);
    d.EffectStart = true;
    FramesOfOneFlock(g.f, d);
    g.f.host.Frames().onFrame = nullptr;
    const FlockState& flock = d.effects.flock;
    // Where slot 1 heads in its first leg.
    const double ex = c.source == 3 ? 60 : flock.FlockTargetX[1];
    const double ey = c.source == 3 ? 41 : flock.FlockTargetY[1];
    ASSERT_EQ(frames.size(), c.source == 3 ? 81u : 41u);
    const DrawOp& first = frames[0][0];
    EXPECT_EQ(first.dx, RoundHalfEven(c.sx - (c.sx - ex) / 40))
        << "source " << c.source << " corner " << c.corner;
    EXPECT_EQ(first.dy, RoundHalfEven(c.sy - (c.sy - ey) / 40))
        << "source " << c.source << " corner " << c.corner;
    EXPECT_EQ(first.sy, 3);
    EXPECT_EQ(first.rop, Rop::SRCPAINT);
    // The last frame sets every slot down opaque in its shuffled cell.
    for (int i = 1; i <= 3; ++i) {
      const DrawOp& landed = frames.back()[i - 1];
      EXPECT_EQ(landed.dx, d.CellX[d.CellOrder[i]]);
      EXPECT_EQ(landed.dy, d.CellY[d.CellOrder[i]]);
      EXPECT_EQ(landed.sy, 38 * (i - 1) + 3);
      EXPECT_EQ(landed.rop, Rop::SRCCOPY);
    }
  }
}

// Source 3 gathers the flock on its meeting point in the last frame of the
// first leg: the centre, or Int(v ScreenW), Int(w ScreenH) (here near the
// bottom-right corner, partly outside the screen), then fans out from there.
TEST(Flock, SourceThreeMeetsOnTheCentreOrARandomPointThenLands) {
  const struct {
    std::vector<float> meeting;
    int mx, my;
  } cases[] = {{{0.49999997f}, 60, 41}, {{0.5f, 0.99f, 0.99f}, 150, 112}};
  for (const auto& c : cases) {
    FlockGrid g(4, 3, 1);
    ScriptedRandom& r = g.f.random;
    QueueShuffle(r, 12);
    r.Queue({Quarter(2), 0});
    for (int i = 0; i < 3; ++i) r.Queue({Quarter(i), 0.5f});
    for (float v : c.meeting) r.Queue(v);
    DisplayContext& d = g.f.Load();
    std::vector<std::vector<DrawOp>> frames;
    RecordIconBlits(g.f, frames);
    d.EffectStart = true;
    FramesOfOneFlock(g.f, d);
    g.f.host.Frames().onFrame = nullptr;
    ASSERT_EQ(frames.size(), 21u);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(frames[9][i - 1].dx, c.mx) << "slot " << i;
      EXPECT_EQ(frames[9][i - 1].dy, c.my) << "slot " << i;
      const double tx = d.CellX[d.CellOrder[i]], ty = d.CellY[d.CellOrder[i]];
      EXPECT_EQ(frames[10][i - 1].dx, RoundHalfEven(c.mx - (c.mx - tx) / 10));
      EXPECT_EQ(frames[10][i - 1].dy, RoundHalfEven(c.my - (c.my - ty) / 10));
      EXPECT_EQ(frames[19][i - 1].dx, tx);
      EXPECT_EQ(frames[19][i - 1].dy, ty);
    }
    EXPECT_TRUE(r.QueueEmpty());
  }
}

// Sources 1, 3, 1, 3, 1 on a row of five cells at pace 1.
TEST(Flock, OneRowGridFliesEveryIconAsAFlockOfItsOwn) {
  FlockGrid g(5, 1, 1);
  ScriptedRandom& r = g.f.random;
  QueueShuffle(r, 5);
  r.Queue({Quarter(0), 0});
  for (int i = 1; i <= 5; ++i) {
    if (i % 2) {
      r.Queue(Quarter(0));
    } else {
      r.Queue({Quarter(0), 0.5f, 0.0f});  // edge, point, meeting at the centre
    }
    r.Queue({Quarter(i % 2 ? 2 : 0), 0});
  }
  DisplayContext& d = g.f.Load();
  ASSERT_EQ(d.RowCount, 1);
  d.EffectStart = true;
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(FramesOfOneFlock(g.f, d), i % 2 ? 11 : 21) << "icon " << i;
    EXPECT_EQ(d.effects.flock.FlockCount, 0);
    EXPECT_EQ(d.PlacedCount, i);
  }
  EXPECT_TRUE(r.QueueEmpty());
}

TEST(Flock, PaceOutsideTheRangeStillEnds) {
  const struct { int pace, frames; } cases[] = {{0, 1}, {-3, 1}, {11, 111}};
  for (const auto& c : cases) {
    FlockGrid g(3, 2, c.pace);
    QueueShuffle(g.f.random, 6);
    g.f.random.Queue({Quarter(1), 0, Quarter(1), 0, Quarter(1), 0, Quarter(1), 0});
    DisplayContext& d = g.f.Load();
    d.EffectStart = true;
    for (int flock = 0; flock < 3; ++flock) {
      EXPECT_EQ(FramesOfOneFlock(g.f, d), c.frames) << "pace " << c.pace;
    }
  }
}

TEST(Flock, EveryCellHoldsTheIconFedForItOverAFreshBackground) {
  for (const FillScreen s : kFillScreens) {
    FillCycle cycle(s, 1);
    cycle.Run(FillFlock);
    cycle.ExpectEveryCellHolds([&](int j) { return cycle.ShuffledCell(j); });
  }
}
