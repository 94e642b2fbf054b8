/*
 * Draws a random corner for each cell's icon, turns the way there into a constant step per frame,
 * moves all icons for the same number of frames and then blanks the display. StartAtCells has to
 * come before the steps are computed, because they are measured from the current positions.
 */
#include "effects/clear/corners.h"

#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/snapshot_hold.h"

namespace {

struct Target {
  double x, y;
};

// Top-left corner of an icon arriving at corner 1 top-left, 2 top-right,
// 3 bottom-left or 4 bottom-right.
Target CornerTarget(const DisplayContext& d, int corner) {
  const double s = d.settings.icon_Size;
  return {corner == 2 || corner == 4 ? d.ScreenW - s : 0, corner >= 3 ? d.ScreenH - s : 0};
}

}  // namespace

void ClearToCorners(DisplayContext& d) {
  CornersState& c = d.effects.corners;
  CellFlight& flight = c.flight;
  const int cells = d.ColCount * d.RowCount;
  // This is a frame count: icon_Fast 3 gives 60 frames, so a larger setting makes a slower glide.
  c.SpeedWork = 20 * d.settings.icon_Fast;
  const double S = c.SpeedWork;
  {
    const SnapshotHold hold(d, Rop::SRCPAINT, flight);
    c.TargetCorner.assign(cells + 1, 0);
    for (int k = 1; k <= cells; ++k) {
      d.random.Reseed();
      c.TargetCorner[k] = ChoiceAmong(4, d.random.Draw()) + 1;
    }
    StartAtCells(d, flight);
    for (int k = 1; k <= cells; ++k) {
      const Target t = CornerTarget(d, c.TargetCorner[k]);
      flight.StepX[k] = StepPerFrame(t.x, flight.PosX[k], S);
      flight.StepY[k] = StepPerFrame(t.y, flight.PosY[k], S);
    }
    for (int f = 1; f <= S; ++f) {
      flight.Move(1, 1);
      hold.DrawFrame(Rop::SRCPAINT, BlitKind::Stretch);
      EndFrame(d);
    }
  }
  FillDisplay(d);
}
