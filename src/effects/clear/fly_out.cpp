#include "effects/clear/fly_out.h"

#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/snapshot_hold.h"

namespace {

// Direction 1..4 of a mode: the move per frame in units of SpeedWork, and
// whether the flight's StepX (else StepY) flags the icon as gone.
struct Direction {
  double x, y;
  bool flagInStepX;
};
constexpr Direction kStraight[4] = {{+1, 0, true}, {-1, 0, true}, {0, +1, false}, {0, -1, false}};
constexpr Direction kDiagonal[4] = {
    {+1, +1, true}, {-1, -1, false}, {-1, +1, false}, {+1, -1, false}};

// Whether an icon at (x, y) moving in direction `dir` has passed its edge.
bool HasLeft(const DisplayContext& d, bool diagonal, int dir, double x, double y) {
  const double s = d.settings.icon_Size, w = d.ScreenW, h = d.ScreenH;
  if (!diagonal) {
    switch (dir) {
      case 1:
        return x > w;
      case 2:
        return x < -s;
      case 3:
        return y > h;
      default:
        return y < -s;
    }
  }
  switch (dir) {
    case 1:
      return x > w || y > h;
    case 2:
      return x < -s || y < -s;
    case 3:
      return x < -s || y > h + s;  // down-left alone tests one icon below the bottom
    default:
      return x > w || y < -s;
  }
}

}  // namespace

void ClearFlyOut(DisplayContext& d, int mode) {
  const bool diagonal = mode == 3;
  const Direction* directions = diagonal ? kDiagonal : kStraight;
  // From pace 11 on the speed would be 0 or backwards and no icon would ever leave.
  FlyOutState& o = d.effects.flyOut;
  CellFlight& flight = o.flight;
  o.SpeedWork = Scaled(d, (110 - 10 * CappedPace(d)) / 2.0);  // pixels a frame
  {
    const SnapshotHold hold(d, Rop::SRCPAINT, flight);
    StartAtCells(d, flight);
    o.FlyDirection.assign(d.CellCount + 1, 0);
    for (int i = 1; i <= d.CellCount; ++i) {
      d.random.Reseed();
      o.FlyDirection[i] = ChoiceAmong(4, d.random.Draw()) + 1;
    }
    int done = 0;
    do {
      for (int i = 1; i <= d.CellCount; ++i) {
        const Direction& dir = directions[o.FlyDirection[i] - 1];
        flight.PosX[i] += dir.x * o.SpeedWork;
        flight.PosY[i] += dir.y * o.SpeedWork;
        double& flag = dir.flagInStepX ? flight.StepX[i] : flight.StepY[i];
        if (flag == 0 && HasLeft(d, diagonal, o.FlyDirection[i], flight.PosX[i], flight.PosY[i])) {
          flag = 1;
          ++done;
        }
      }
      hold.DrawFrame(Rop::SRCPAINT);
      EndFrame(d);
    } while (done < d.CellCount);
  }
}
