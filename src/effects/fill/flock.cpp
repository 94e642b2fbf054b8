/*
 * Collects one icon per call and, on the call that fills slot RowCount, plays the whole flight
 * before returning. FillFlock gives each icon a cell, a strip position and a start point; FlyFlock
 * then turns these into per-frame steps through AimSlot and plays them with FlyLeg. The source
 * must be known before a flock's first icon arrives, so SetUp draws it once and FlyFlock draws the
 * next one at its end.
 */
#include "effects/fill/flock.h"

#include "platform/numeric.h"
#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/shuffle.h"

namespace {

// The source and corner of the next flock.
void DrawFlockSource(DisplayContext& d) {
  FlockState& f = d.effects.flock;
  d.random.Reseed();
  f.FlockSource = ChoiceAmong(4, d.random.Draw()) + 1;
  f.FlockCorner = ChoiceAmong(4, d.random.Draw());
}

void SetUp(DisplayContext& d) {
  FlockState& f = d.effects.flock;
  d.EffectStart = false;
  f.SpeedWork = d.settings.icon_Fast * 10.0;
  ClearAndCommit(d);
  ShuffleCells(d, d.ColCount * d.RowCount);
  // Slots count from 1, so entry 0 stays unused.
  const auto entries = static_cast<std::size_t>(d.RowCount) + 1;
  for (auto* slots : {&f.FlockTargetX, &f.FlockTargetY, &f.FlockStartX, &f.FlockStartY,
                      &f.FlockStepX, &f.FlockStepY, &f.FlockX, &f.FlockY, &f.FlockStripY}) {
    slots->assign(entries, 0.0);
  }
  d.PlacedCount = 0;
  f.FlockCount = 0;
  DrawFlockSource(d);
}

struct FlightPoint {
  double x, y;
};

// Where an icon of the current flock starts, drawing its edge where the source asks.
FlightPoint StartPoint(DisplayContext& d) {
  const FlockState& f = d.effects.flock;
  const double s = d.settings.icon_Size, w = d.ScreenW, h = d.ScreenH;
  switch (f.FlockSource) {
    case 1: {
      d.random.Reseed();
      // Drawn for each icon, so one flock can arrive from several sides at once.
      switch (ChoiceAmong(4, d.random.Draw())) {
        case 0:
          return {w / 2 - s / 2, -s};
        case 1:
          // Positions are the icon's top-left corner, so the far sides start one icon further out:
          // with s 48 and w 1920, the left start covers -48 to 0 and this one begins at 1968.
          return {w + s, h / 2 - s / 2};
        case 2:
          return {w / 2 - s / 2, h + s};
        default:
          return {-s, h / 2 - s / 2};
      }
    }
    case 2:
      return {w / 2 - s / 2, h / 2 - s / 2};
    case 3: {
      d.random.Reseed();
      const int edge = ChoiceAmong(4, d.random.Draw());
      const double v = d.random.Draw();
      switch (edge) {
        case 0:
          return {Int(v * w), -s};
        case 1:
          return {w + s, Int(v * h)};
        case 2:
          return {Int(v * w), h + s};
        default:
          return {-s, Int(v * h)};
      }
    }
    default:
      switch (f.FlockCorner) {
        case 0:
          return {-s, -s};
        case 1:
          return {w + s, h + s};
        case 2:
          return {-s, h + s};
        default:
          return {w + s, -s};
      }
  }
}

// Slot i starts a leg from its start point towards (x, y).
void AimSlot(DisplayContext& d, int i, double x, double y) {
  FlockState& f = d.effects.flock;
  // The step is start minus target over the frames, which is why FlyLeg subtracts it: from 100 to
  // 40 in 30 frames it is 2.
  f.FlockStepX[i] = StepPerFrame(f.FlockStartX[i], x, f.SpeedWork);
  f.FlockStepY[i] = StepPerFrame(f.FlockStartY[i], y, f.SpeedWork);
  f.FlockX[i] = f.FlockStartX[i];
  f.FlockY[i] = f.FlockStartY[i];
}

// SpeedWork motion frames: every icon moves by its step, then is ORed onto the
// restored picture.
void FlyLeg(DisplayContext& d) {
  FlockState& f = d.effects.flock;
  for (int frame = 1; frame <= f.SpeedWork; ++frame) {
    RestoreDisplay(d);
    for (int i = 1; i <= d.RowCount; ++i) {
      f.FlockX[i] -= f.FlockStepX[i];
      f.FlockY[i] -= f.FlockStepY[i];
      DrawIconSquare(d, d.Pic_Null, 0, f.FlockStripY[i], f.FlockX[i], f.FlockY[i], Rop::SRCPAINT);
    }
    EndFrame(d);
  }
}

// Source 3 first gathers the flock on the centre or on a random point.
void FlyToMeetingPoint(DisplayContext& d) {
  FlockState& f = d.effects.flock;
  const double s = d.settings.icon_Size;
  d.random.Reseed();
  FlightPoint meet{d.CenterX - s / 2, d.CenterY - s / 2};
  if (ChoiceAmong(2, d.random.Draw()) != 0) {
    const double v = d.random.Draw();
    const double w = d.random.Draw();
    meet = {Int(v * d.ScreenW), Int(w * d.ScreenH)};
  }
  for (int i = 1; i <= d.RowCount; ++i) AimSlot(d, i, meet.x, meet.y);
  FlyLeg(d);
  for (int i = 1; i <= d.RowCount; ++i) {
    // AimSlot takes both step and position from the start arrays, so without this the second leg
    // would jump back to the edges.
    f.FlockStartX[i] = meet.x;
    f.FlockStartY[i] = meet.y;
  }
}

void FlyFlock(DisplayContext& d) {
  FlockState& f = d.effects.flock;
  if (f.FlockSource == 3) FlyToMeetingPoint(d);
  for (int i = 1; i <= d.RowCount; ++i) AimSlot(d, i, f.FlockTargetX[i], f.FlockTargetY[i]);
  FlyLeg(d);
  // The motion frames are never committed. Drawing opaquely at the exact targets removes any
  // rounding drift, and the commit keeps the landed flock in the picture that later frames
  // restore.
  RestoreDisplay(d);
  for (int i = 1; i <= d.RowCount; ++i) {
    DrawIconSquare(d, d.Pic_Null, 0, f.FlockStripY[i], f.FlockTargetX[i], f.FlockTargetY[i],
                   Rop::SRCCOPY);
  }
  CommitDisplay(d);
  EndFrame(d);
  f.FlockCount = 0;
  DrawFlockSource(d);
}

}  // namespace

void FillFlock(DisplayContext& d) {
  FlockState& f = d.effects.flock;
  if (d.EffectStart) SetUp(d);
  ++d.PlacedCount;
  const int k = ++f.FlockCount;
  // PlacedCount runs on across flocks, so each takes the next RowCount entries of the shuffled
  // order: with 4 rows, the second flock gets entries 5 to 8.
  const int cell = d.CellOrder[d.PlacedCount];
  f.FlockTargetX[k] = d.CellX[cell];
  f.FlockTargetY[k] = d.CellY[cell];
  f.FlockStripY[k] = StripY(d, k);
  StoreIcon(d, 0, f.FlockStripY[k]);
  const FlightPoint start = StartPoint(d);
  f.FlockStartX[k] = start.x;
  f.FlockStartY[k] = start.y;
  if (f.FlockCount < d.RowCount) return;
  FlyFlock(d);
}
