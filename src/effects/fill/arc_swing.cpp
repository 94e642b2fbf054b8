#include "effects/fill/arc_swing.h"

#include "platform/numeric.h"
#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/shuffle.h"

namespace {

// Half a circle, in clock minutes: the swing's frame counter grows by the
// turn per frame (in double precision) while it stays within this.
constexpr double kSwingMinutes = 30;

void SetUp(DisplayContext& d) {
  ArcSwingState& a = d.effects.arcSwing;
  d.EffectStart = false;
  a.SpeedWork = MinuteStep(d);
  ClearAndCommit(d);
  ShuffleCells(d, d.ColCount * d.RowCount);
  const auto slots = static_cast<std::size_t>(d.RowCount) + 1;
  for (auto* array : {&a.ArcTargetX, &a.ArcTargetY, &a.ArcCenterX, &a.ArcCenterY, &a.ArcRadius,
                      &a.ArcAngle, &a.ArcTurn, &a.ArcStripY}) {
    array->assign(slots, 0.0);
  }
  d.PlacedCount = 0;
  a.ArcCount = 0;
  a.ArcByQuadrant = true;
  d.random.Reseed();
}

// The pattern of a cell by its quarter of the screen, so that arcs bulge
// towards the middle; a corner exactly on a half line counts as right or lower.
int PatternOfQuadrant(DisplayContext& d, double tx, double ty) {
  d.random.Reseed();
  const bool left = tx < d.ScreenW / 2, upper = ty < d.ScreenH / 2;
  if (left && upper) return ChoiceAmong(2, d.random.Draw()) == 0 ? 0 : 1;
  if (left) return 2;
  if (upper) return ChoiceAmong(2, d.random.Draw()) == 0 ? 3 : 4;
  return 5;
}

// The half circle of slot k from its entry point just outside an edge to the
// cell at (tx, ty).
void SetArc(DisplayContext& d, int k, int pattern, double tx, double ty) {
  ArcSwingState& a = d.effects.arcSwing;
  const double s = d.settings.icon_Size;
  double cx = 0, cy = 0, radius = 0, angle = 0, turn = a.SpeedWork;
  switch (pattern) {
    case 0:  // from the right edge, below the row
      radius = (d.ScreenW - tx) / 2;
      cx = tx + s / 2 + radius, cy = ty + s / 2, angle = 15;
      break;
    case 1:  // from the bottom edge, right of the column
      radius = (d.ScreenH - ty) / 2;
      cx = tx + s / 2, cy = ty + s / 2 + radius, angle = 30, turn = -a.SpeedWork;
      break;
    case 2:  // from the top edge, right of the column
      radius = (ty + s) / 2;
      cx = tx + s / 2, cy = (ty + s) / 2 - s / 2, angle = 0;
      break;
    case 3:  // from the left edge, below the row
      radius = (tx + s) / 2;
      cx = (tx + s) / 2 - s / 2, cy = ty + s / 2, angle = 45, turn = -a.SpeedWork;
      break;
    case 4:  // from the bottom edge, left of the column
      radius = (d.ScreenH - ty) / 2;
      cx = tx + s / 2, cy = ty + s / 2 + radius, angle = 30;
      break;
    default:  // 5: from the top edge, left of the column
      radius = (ty + s) / 2;
      cx = tx + s / 2, cy = (ty + s) / 2 - s / 2, angle = 60, turn = -a.SpeedWork;
      break;
  }
  a.ArcCenterX[k] = cx;
  a.ArcCenterY[k] = cy;
  a.ArcRadius[k] = radius;
  a.ArcAngle[k] = angle;
  a.ArcTurn[k] = turn;
}

void CollectIcon(DisplayContext& d) {
  ArcSwingState& a = d.effects.arcSwing;
  ++d.PlacedCount;
  const int k = ++a.ArcCount;
  const int cell = d.CellOrder[d.PlacedCount];
  const double tx = d.CellX[cell], ty = d.CellY[cell];
  a.ArcTargetX[k] = tx;
  a.ArcTargetY[k] = ty;
  a.ArcStripY[k] = StripY(d, k);
  StoreIcon(d, 0, a.ArcStripY[k]);
  const int pattern = a.ArcByQuadrant ? PatternOfQuadrant(d, tx, ty) : a.ArcPattern;
  SetArc(d, k, pattern, tx, ty);
}

void SwingFrame(DisplayContext& d) {
  ArcSwingState& a = d.effects.arcSwing;
  const double half = d.settings.icon_Size / 2;
  RestoreDisplay(d);
  for (int i = 1; i <= d.RowCount; ++i) {
    const Offset o = MinuteOffset(a.ArcAngle[i], a.ArcRadius[i]);
    DrawIconSquare(d, d.Pic_Null, 0, a.ArcStripY[i], a.ArcCenterX[i] + o.x - half,
                   a.ArcCenterY[i] + o.y - half, Rop::SRCPAINT);
    a.ArcAngle[i] += a.ArcTurn[i];
  }
  EndFrame(d);
}

// Sets the group down opaque in its cells and makes it part of the background.
void LandGroup(DisplayContext& d) {
  ArcSwingState& a = d.effects.arcSwing;
  RestoreDisplay(d);
  for (int i = 1; i <= d.RowCount; ++i) {
    DrawIconSquare(d, d.Pic_Null, 0, a.ArcStripY[i], a.ArcTargetX[i], a.ArcTargetY[i],
                   Rop::SRCCOPY);
  }
  CommitDisplay(d);
  EndFrame(d);
}

void SwingGroup(DisplayContext& d) {
  ArcSwingState& a = d.effects.arcSwing;
  for (double counter = 0; counter <= kSwingMinutes; counter += a.SpeedWork) SwingFrame(d);
  LandGroup(d);
  a.ArcCount = 0;
  a.ArcPattern = ChoiceAmong(6, d.random.Draw());
  a.ArcByQuadrant = !a.ArcByQuadrant;
}

}  // namespace

void FillArcSwing(DisplayContext& d) {
  if (d.EffectStart) SetUp(d);
  CollectIcon(d);
  if (d.effects.arcSwing.ArcCount == d.RowCount) SwingGroup(d);
}
