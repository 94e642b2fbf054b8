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
  const int cells = d.ColCount * d.RowCount;
  d.SpeedWork = 20 * d.settings.icon_Fast;
  const double S = d.SpeedWork;
  {
    const SnapshotHold hold(d, Rop::SRCPAINT);
    for (int k = 1; k <= cells; ++k) {
      d.random.Reseed();
      d.CellOrder[k] = ChoiceAmong(4, d.random.Draw()) + 1;
    }
    for (int k = 1; k <= cells; ++k) {
      d.PosX[k] = d.CellX[k];
      d.PosY[k] = d.CellY[k];
    }
    for (int k = 1; k <= cells; ++k) {
      const Target t = CornerTarget(d, d.CellOrder[k]);
      d.StepX[k] = StepPerFrame(t.x, d.PosX[k], S);
      d.StepY[k] = StepPerFrame(t.y, d.PosY[k], S);
    }
    for (int f = 1; f <= S; ++f) {
      MoveCells(d, 1, 1);
      hold.DrawFrame(Rop::SRCPAINT, BlitKind::Stretch);
      EndFrame(d);
    }
  }
  FillDisplay(d);
}
