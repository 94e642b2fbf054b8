/*
 * Moves every icon through a glide out, a 60-frame spiral in, a 60-frame spiral out and a glide
 * home, then shows the snapshot again. All phases share d.effects.vortexDance: SetUp fixes targets
 * and steps, Park saves where the glide ended, and the spirals overwrite the flight's positions
 * but leave its steps alone. GoHome relies on that, restoring the parked positions and running the
 * same steps backwards.
 */
#include "effects/clear/vortex_dance.h"

#include <algorithm>

#include "common/screen_scale.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/snapshot_hold.h"

namespace {

// An angle starts at 0 to 59 minutes and turns one minute a frame, a full
// turn in and back: it stays within these.
constexpr int kLeastMinute = -60, kMostMinute = 119;

// The table starts at kLeastMinute, so minute 0 is entry 60 and minute -60 is entry 0. A minute
// outside the table is computed directly instead of being read out of bounds.
Heading HeadingOf(const VortexDanceState& v, int minute) {
  if (minute < kLeastMinute || minute > kMostMinute) return MinuteHeading(minute);
  return v.minuteHeadings[minute - kLeastMinute];
}

void SetUp(DisplayContext& d) {
  VortexDanceState& v = d.effects.vortexDance;
  const double half = d.settings.icon_Size / 2;
  const int leastRadius = ScaledPixels(10, d.scale);
  const std::size_t n = d.CellCount + 1;
  v.VortexRadius.assign(n, 0);
  v.VortexAngle.assign(n, 0);
  v.VortexTargetX.assign(n, 0.0);
  v.VortexTargetY.assign(n, 0.0);
  v.VortexParkX.assign(n, 0.0);
  v.VortexParkY.assign(n, 0.0);
  v.minuteHeadings.clear();
  for (int m = kLeastMinute; m <= kMostMinute; ++m) v.minuteHeadings.push_back(MinuteHeading(m));
  v.VortexSense.assign(n, 0);
  v.SpeedWork = 10 * d.settings.icon_Fast;
  StartAtCells(d, v.flight);
  for (int i = 1; i <= d.CellCount; ++i) {
    d.random.Reseed();
    const float r1 = d.random.Draw();
    const float r2 = d.random.Draw();
    // The random part stays within half the screen width less half an icon, and leastRadius keeps
    // icons off the exact centre. With CenterX 960, half 16 and r1 0.5 it is 472 plus leastRadius.
    v.VortexRadius[i] = static_cast<int>(Int(r1 * (d.CenterX - half))) + leastRadius;
    v.VortexAngle[i] = ChoiceAmong(60, r2);
    const Offset o = MinuteOffset(v.VortexAngle[i], v.VortexRadius[i]);
    v.VortexTargetX[i] = d.CenterX + o.x - half;
    v.VortexTargetY[i] = d.CenterY + o.y - half;
  }
  // Steps are measured from the positions StartAtCells set above, so this must follow it.
  for (int i = 1; i <= d.CellCount; ++i) {
    v.flight.StepX[i] = StepPerFrame(v.VortexTargetX[i], v.flight.PosX[i], v.SpeedWork);
    v.flight.StepY[i] = StepPerFrame(v.VortexTargetY[i], v.flight.PosY[i], v.SpeedWork);
  }
}

// SpeedWork frames, every icon moving by its step times `sign`.
void Glide(DisplayContext& d, const SnapshotHold& hold, double sign) {
  VortexDanceState& v = d.effects.vortexDance;
  for (int f = 1; f <= v.SpeedWork; ++f) {
    v.flight.Move(sign, sign);
    hold.DrawFrame(Rop::SRCPAINT);
    EndFrame(d);
  }
}

// Must run between the outward glide and the first spiral frame, which overwrites the positions
// saved here.
void Park(DisplayContext& d) {
  VortexDanceState& v = d.effects.vortexDance;
  for (int i = 1; i <= d.CellCount; ++i) {
    v.VortexParkX[i] = v.flight.PosX[i];
    v.VortexParkY[i] = v.flight.PosY[i];
  }
  for (int i = 1; i <= d.CellCount; ++i) v.VortexSense[i] = ChoiceAmong(2, d.random.Draw());
}

// One spiral frame at step k: every icon at (60 - k) / 60 of its radius.
void SpiralFrame(DisplayContext& d, const SnapshotHold& hold, int k) {
  VortexDanceState& v = d.effects.vortexDance;
  const double half = d.settings.icon_Size / 2;
  for (int i = 1; i <= d.CellCount; ++i) {
    // A radius of 480 gives 472 at k = 1, 360 at k = 15 and 0 at k = 60, where all icons meet in
    // the centre.
    const double rho = (v.VortexRadius[i] / 60.0) * (60 - k);
    const Offset o = OffsetAlong(HeadingOf(v, v.VortexAngle[i]), rho);
    v.flight.PosX[i] = d.CenterX + o.x - half;
    v.flight.PosY[i] = d.CenterY + o.y - half;
  }
  hold.DrawFrame(Rop::SRCPAINT);
  EndFrame(d);
}

// Turns every icon one minute: clockwise for VortexSense 0 when `inward`, the
// other way round when not.
void Turn(DisplayContext& d, bool inward) {
  VortexDanceState& v = d.effects.vortexDance;
  for (int i = 1; i <= d.CellCount; ++i) {
    // Sense 0 adds a minute inward and takes one off outward; sense 1 does the reverse. Equal
    // numbers of turns both ways bring each angle back to its starting value.
    v.VortexAngle[i] += (v.VortexSense[i] == 0) == inward ? 1 : -1;
  }
}

void GoHome(DisplayContext& d, const SnapshotHold& hold) {
  VortexDanceState& v = d.effects.vortexDance;
  for (int i = 1; i <= d.CellCount; ++i) {
    v.flight.PosX[i] = v.VortexParkX[i];
    v.flight.PosY[i] = v.VortexParkY[i];
  }
  Glide(d, hold, -1);
}

}  // namespace

void VortexDance(DisplayContext& d) {
  {
    const SnapshotHold hold(d, Rop::SRCPAINT, d.effects.vortexDance.flight);
    SetUp(d);
    Glide(d, hold, +1);
    Park(d);
    for (int k = 1; k <= 60; ++k) {
      SpiralFrame(d, hold, k);
      Turn(d, true);
    }
    // Starts again at k = 60, where the radius is 0, so the change of direction causes no jump.
    for (int k = 60; k >= 1; --k) {
      SpiralFrame(d, hold, k);
      Turn(d, false);
    }
    GoHome(d, hold);
  }
  ShowSnapshot(d);
  EndFrame(d);
}
