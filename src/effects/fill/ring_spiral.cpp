#include "effects/fill/ring_spiral.h"

#include "platform/numeric.h"
#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/shuffle.h"

namespace {

// Frames of the spin; its radius changes by quarters of 16, 15, 15 and 15 frames.
constexpr int kSpinFrames = 61;

void SetUp(DisplayContext& d) {
  RingSpiralState& r = d.effects.ringSpiral;
  d.EffectStart = false;
  r.SpeedWork = d.settings.icon_Fast * 2.0;
  r.SpeedWork2 = 25 - d.settings.icon_Fast * 2.0;
  // From pace 13 on the ring would stand still or grow and never contract: run as 10.
  if (r.SpeedWork2 <= 0) r.SpeedWork2 = 25 - 10 * 2.0;
  r.SpeedWork2 = Scaled(d, r.SpeedWork2);  // pixels the radius loses a frame
  ClearAndCommit(d);
  ShuffleCells(d, d.ColCount * d.RowCount);
  d.PlacedCount = 0;
  r.RingCount = 0;
  const auto slots = static_cast<std::size_t>(d.RowCount) + 1;
  for (auto* array : {&r.RingStripY, &r.RingAngle, &r.RingTargetX, &r.RingTargetY}) {
    array->assign(slots, 0.0);
  }
}

void CollectIcon(DisplayContext& d) {
  RingSpiralState& r = d.effects.ringSpiral;
  ++d.PlacedCount;
  const int k = ++r.RingCount;
  r.RingStripY[k] = StripY(d, k);
  StoreIcon(d, 0, r.RingStripY[k]);
}

// Draws slot i at `minute` and `radius` about the screen centre, ORed.
void DrawOnRing(DisplayContext& d, int i, double minute, double radius) {
  const double half = d.settings.icon_Size / 2;
  const Offset o = MinuteOffset(minute, radius);
  DrawIconSquare(d, d.Pic_Null, 0, d.effects.ringSpiral.RingStripY[i], d.CenterX + o.x - half,
                 d.CenterY + o.y - half, Rop::SRCPAINT);
}

// Slot i's place on the ring: i RowCount-ths of a turn clockwise from straight up.
double RingMinute(const DisplayContext& d, int i) { return 60.0 * i / d.RowCount; }

void RingFrame(DisplayContext& d) {
  RestoreDisplay(d);
  for (int i = 1; i <= d.RowCount; ++i) {
    DrawOnRing(d, i, RingMinute(d, i), d.effects.ringSpiral.RingRadius);
  }
  EndFrame(d);
}

// The ring shrinks from the width of the screen to two thirds of the height;
// then the spin's random values are drawn.
void Contract(DisplayContext& d) {
  RingSpiralState& r = d.effects.ringSpiral;
  const double s = d.settings.icon_Size;
  const double r0 = 2 * (d.CenterY - s / 2) / 3;
  for (r.RingRadius = d.CenterX - s / 2; r.RingRadius >= r0; r.RingRadius -= r.SpeedWork2) {
    RingFrame(d);
  }
  r.RingRadius = r0;
  for (int i = 1; i <= d.RowCount; ++i) r.RingAngle[i] = RingMinute(d, i);
  RingFrame(d);
  d.random.Reseed();
  r.RingShrink = (r0 / d.RowCount) / 15;
  r.RingPulse = Scaled(d, (ChoiceAmong(5, d.random.Draw()) + 3) / 10.0);
  r.RingSense = ChoiceAmong(2, d.random.Draw());
}

// The radius change per drawn icon in spin frame f: the ring breathes in, out
// and in again (against the turn's sense), then winds into the centre.
double RadiusChange(const RingSpiralState& r, int f) {
  const double pulse = r.RingSense == 0 ? r.RingPulse : -r.RingPulse;
  if (f <= 15) return -pulse;
  if (f <= 30) return 2 * pulse;
  if (f <= 45) return -pulse;
  return -r.RingShrink;
}

void Spin(DisplayContext& d) {
  RingSpiralState& r = d.effects.ringSpiral;
  const double turn = r.RingSense == 0 ? 1 : -1;
  for (int f = 0; f < kSpinFrames; ++f) {
    RestoreDisplay(d);
    for (int i = 1; i <= d.RowCount; ++i) {
      r.RingAngle[i] += turn;
      r.RingRadius += RadiusChange(r, f);
      DrawOnRing(d, i, r.RingAngle[i], r.RingRadius);
    }
    EndFrame(d);
  }
}

// Slot j flies from the exact centre to the cell of the group's j-th icon.
void FlyOut(DisplayContext& d) {
  RingSpiralState& r = d.effects.ringSpiral;
  const double half = d.settings.icon_Size / 2;
  for (int j = 1; j <= d.RowCount; ++j) {
    const int cell = d.CellOrder[d.PlacedCount - d.RowCount + j];
    r.RingTargetX[j] = d.CellX[cell];
    r.RingTargetY[j] = d.CellY[cell];
  }
  r.flight.Reset(d.RowCount);
  for (int i = 1; i <= d.RowCount; ++i) {
    r.flight.PosX[i] = d.CenterX - half;
    r.flight.PosY[i] = d.CenterY - half;
  }
  FlyGroupToCells(d, r.flight, r.SpeedWork, r.RingStripY, r.RingTargetX, r.RingTargetY);
}

}  // namespace

void FillRingSpiral(DisplayContext& d) {
  RingSpiralState& r = d.effects.ringSpiral;
  if (d.EffectStart) SetUp(d);
  CollectIcon(d);
  if (r.RingCount < d.RowCount) return;
  Contract(d);
  Spin(d);
  FlyOut(d);
  r.RingCount = 0;
}
