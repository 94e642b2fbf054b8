// Every pixel length an effect draws with that comes neither from the grid,
// the icon size nor the screen size is given at 96 dpi and scaled with the
// screen: twice as long at 200 %.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "effects/clear/fly_out.h"
#include "effects/clear/fold.h"
#include "effects/clear/interlace.h"
#include "effects/clear/vortex_dance.h"
#include "effects/clear/weave.h"
#include "effects/fill/ring_spiral.h"
#include "effects/full_grid.h"

namespace {

// 6 x 4 cells at 100 % on 228 x 152 pixels, or at 200 % on twice that.
constexpr int kW = 228, kH = 152;

// The first operation of a frame copying from Pic_Copy as `blit` that `match` accepts.
const DrawOp& FirstCopy(const Frame& frame, BlitKind blit,
                        const std::function<bool(const DrawOp&)>& match) {
  // Scans in draw order and returns a reference into the frame's own list, so the frame log must
  // stay untouched while the result is in use.
  for (const DrawOp& o : frame.ops) {
    if (o.blit == blit && o.src == "Pic_Copy" && match(o)) return o;
  }
  ADD_FAILURE() << "no such copy";
  // ADD_FAILURE doesn't stop the test, so the caller still needs an operation to read; being
  // static, this one outlives the call.
  static const DrawOp none;
  return none;
}

// One table row: measure runs an effect on a grid prepared by MeasureAt and returns one length,
// which must equal at96 and at192 exactly.
struct Length {
  const char* what;
  std::function<double(DisplayFixture&, DisplayContext&)> measure;
  double at96, at192;
};

// No row sets the pace, so those named "at pace 4" rely on the fixture's default.
const Length kLengths[] = {
    {"fly-out: pixels a frame at pace 4",
     [](DisplayFixture&, DisplayContext& d) {
       ClearFlyOut(d, 2);
       return d.effects.flyOut.SpeedWork;
     },
     35, 70},
    {"vortex: radius of an icon drawn at 0 of the range",
     [](DisplayFixture& f, DisplayContext& d) {
       f.random.Queue({0.0f, 0.5f});
       VortexDance(d);
       return d.effects.vortexDance.VortexRadius[1];
     },
     10, 20},
    {"fold: strip width",
     [](DisplayFixture& f, DisplayContext& d) {
       ClearFold(d, 1);
       return FirstCopy(f.host.Frames().Frames().front(), BlitKind::Stretch,
                        [](const DrawOp&) { return true; })
           .sw;
     },
     12, 24},
    {"fold: pixels folded a frame at pace 4",
     [](DisplayFixture& f, DisplayContext& d) {
       ClearFold(d, 1);
       // The first frame is already folded by one step: at 96 dpi a strip 12 wide is drawn 9 wide,
       // which gives 3.
       const DrawOp& strip = FirstCopy(f.host.Frames().Frames().front(), BlitKind::Stretch,
                                       [](const DrawOp&) { return true; });
       return strip.sw - strip.dw;
     },
     3, 6},
    {"interlace: pixels a frame at pace 4",
     [](DisplayFixture& f, DisplayContext& d) {
       // A draw below one half picks rows, whose shift shows in dx.
       f.random.Queue(0.1f);  // rows
       ClearInterlace(d);
       // Frame 0 equals the snapshot, so frame 1 is the first with a shift; source row 0 slides
       // right, which makes dx positive.
       return FirstCopy(f.host.Frames().Frames().at(1), BlitKind::Stretch,
                        [](const DrawOp& o) { return o.sy == 0; })
           .dx;
     },
     4, 8},
    {"interlace: thickness of a line",
     [](DisplayFixture& f, DisplayContext& d) {
       f.random.Queue(0.1f);  // rows
       ClearInterlace(d);
       return FirstCopy(f.host.Frames().Frames().at(1), BlitKind::Stretch,
                        [](const DrawOp& o) { return o.sy == 0; })
           .sh;
     },
     1, 2},
    {"weave: thickness of a column",
     [](DisplayFixture& f, DisplayContext& d) {
       ClearWeave(d);
       // The width limit admits columns of 1 or 2 pixels and rejects wider copies from the same
       // corner.
       return FirstCopy(f.host.Frames().Frames().at(1), BlitKind::Stretch,
                        [](const DrawOp& o) { return o.sx == 0 && o.sy == 0 && o.sw < 3; })
           .sw;
     },
     1, 2},
    {"weave: column pixels a frame at pace 4",
     [](DisplayFixture& f, DisplayContext& d) {
       ClearWeave(d);
       return FirstCopy(f.host.Frames().Frames().at(1), BlitKind::Stretch,
                        [](const DrawOp& o) { return o.sx == 0 && o.sy == 0 && o.sw < 3; })
           .dy;
     },
     4, 8},
    {"ring spiral: pixels the ring contracts a frame at pace 4",
     [](DisplayFixture&, DisplayContext& d) {
       d.EffectStart = true;
       FillRingSpiral(d);
       return d.effects.ringSpiral.SpeedWork2;
     },
     17, 34},
    {"ring spiral: pixels the ring breathes a drawn icon",
     [](DisplayFixture& f, DisplayContext& d) {
       // The shuffle takes one draw per cell, 24 here, so the next two queued values reach the
       // pulse and the sense.
       for (int k = 0; k < d.CellCount; ++k) f.random.Queue(0.0f);  // the shuffle
       f.random.Queue({0.5f, 0.0f});                                // pulse 0.5, clockwise
       d.EffectStart = true;
       // Feeds one whole group, 4 icons on this grid, so that the ring runs.
       for (int k = 0; k < d.RowCount; ++k) FillRingSpiral(d);
       return d.effects.ringSpiral.RingPulse;
     },
     0.5, 1.0},
};

double MeasureAt(const Length& length, int dpi) {
  // Whole-number division: 96 gives 1 and 192 gives 2, so dpi must be a multiple of 96. Screen and
  // cells grow together, which keeps the grid at 6 x 4.
  const int times = dpi / 96;
  DisplayFixture f(kW * times, kH * times);
  f.host.SetDpi(dpi);
  DisplayContext& d = f.Load();
  FillGrid(f, d);
  // Comes after FillGrid because it empties the log: the frames a row looks up by position are
  // then the effect's own.
  KeepOps(f);
  return length.measure(f, d);
}

}  // namespace

TEST(ScaledLengths, EveryFixedLengthOfTheEffectsGrowsWithTheScreensScale) {
  for (const Length& length : kLengths) {
    // Each measurement builds its own fixture, so queued draws and effect state don't carry over.
    EXPECT_EQ(MeasureAt(length, 96), length.at96) << length.what;
    EXPECT_EQ(MeasureAt(length, 192), length.at192) << length.what;
  }
}
