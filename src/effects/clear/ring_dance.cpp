#include "effects/clear/ring_dance.h"

#include <array>

#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/snapshot_hold.h"

namespace {

// One leg: `length` x SpeedWork frames, each moving the flight by (signX x
// StepX, signY x StepY).
struct Leg {
  int length;
  double signX, signY;
};

struct FigureLegs {
  std::array<Leg, 4> legs;
  int count;
};

// Figure 1 runs round a rhombus; 2 and 3 go out, across and back the same way;
// 4 turns away from the ring, sweeps through it and comes home.
const std::array<FigureLegs, 4> kFigures = {{
    {{{{1, +1, -1}, {1, -1, -1}, {1, -1, +1}, {1, +1, +1}}}, 4},
    {{{{1, -1, -1}, {1, +1, -1}, {1, -1, +1}, {1, +1, +1}}}, 4},
    {{{{1, -1, +1}, {1, +1, +1}, {1, -1, -1}, {1, +1, -1}}}, 4},
    {{{{1, -1, -1}, {2, +1, +1}, {1, -1, -1}}}, 3},
}};

// Each cell's point on the ring, evenly spaced in cell order: cell 1 one
// CellCount-th of a turn clockwise from straight up, the last cell straight up.
void PlaceOnRing(DisplayContext& d) {
  RingDanceState& r = d.effects.ringDance;
  const double half = d.settings.icon_Size / 2;
  const double R = (3 * (d.CenterY - half)) / 4;
  for (int i = 1; i <= d.CellCount; ++i) {
    const Offset o = MinuteOffset(60.0 * i / d.CellCount, R);
    r.CircleX[i] = d.CenterX + o.x - half;
    r.CircleY[i] = d.CenterY + o.y - half;
  }
}

void Prepare(DisplayContext& d) {
  RingDanceState& r = d.effects.ringDance;
  r.CircleX.assign(d.CellCount + 1, 0.0);
  r.CircleY.assign(d.CellCount + 1, 0.0);
  CellFlight& flight = r.flight;
  StartAtCells(d, flight);
  r.SpeedWork = d.settings.icon_Fast * 10;
  PlaceOnRing(d);
  for (int i = 1; i <= d.CellCount; ++i) {
    flight.StepX[i] = StepPerFrame(r.CircleX[i], flight.PosX[i], r.SpeedWork);
    flight.StepY[i] = StepPerFrame(r.CircleY[i], flight.PosY[i], r.SpeedWork);
  }
}

void DanceLeg(DisplayContext& d, const SnapshotHold& hold, const Leg& leg) {
  RingDanceState& r = d.effects.ringDance;
  for (int f = 1; f <= leg.length * r.SpeedWork; ++f) {
    r.flight.Move(leg.signX, leg.signY);
    hold.DrawFrame(Rop::SRCCOPY);
    EndFrame(d);
  }
}

}  // namespace

void RingDance(DisplayContext& d, int Figure) {
  {
    const SnapshotHold hold(d, Rop::SRCCOPY, d.effects.ringDance.flight);
    Prepare(d);
    const FigureLegs& figure = kFigures[Figure - 1];
    for (int k = 0; k < figure.count; ++k) DanceLeg(d, hold, figure.legs[k]);
  }
  ShowSnapshot(d);
  EndFrame(d);
}
