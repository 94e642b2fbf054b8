#include "effects/fill/column_spin.h"

#include "platform/numeric.h"
#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/shuffle.h"

namespace {

// One full turn of the column, in clock minutes.
constexpr double kTurnMinutes = 60;

void SetUp(DisplayContext& d) {
  ColumnSpinState& s = d.effects.columnSpin;
  d.EffectStart = false;
  s.SpeedWork = d.settings.icon_Fast * 10.0;
  // From pace 11 on the turn would stand still or run backwards and never end.
  s.SpeedWork2 = static_cast<float>(11 - CappedPace(d)) / 5.0f;
  ClearAndCommit(d);
  ShuffleCells(d, d.ColCount * d.RowCount);
  d.PlacedCount = 0;
  s.SpinCount = 0;
  const auto slots = static_cast<std::size_t>(d.RowCount) + 1;
  for (auto* array : {&s.SpinStripY, &s.SpinRadius, &s.SpinTargetX, &s.SpinTargetY}) {
    array->assign(slots, 0.0);
  }
  s.SpinSense.assign(slots, 0);
  for (int i = 1; i <= d.RowCount; ++i) {
    d.random.Reseed();
    s.SpinSense[i] = ChoiceAmong(2, d.random.Draw());
  }
}

void CollectIcon(DisplayContext& d) {
  ColumnSpinState& s = d.effects.columnSpin;
  ++d.PlacedCount;
  const int k = ++s.SpinCount;
  s.SpinStripY[k] = StripY(d, k);
  s.SpinRadius[k] = d.CenterY - (s.SpinStripY[k] + d.settings.icon_Size / 2);
  StoreIcon(d, 0, s.SpinStripY[k]);
}

void DrawSlot(DisplayContext& d, int i, double x, double y, Rop rop) {
  DrawIconSquare(d, d.Pic_Null, 0, d.effects.columnSpin.SpinStripY[i], x, y, rop);
}

// Draws the column upright at the centre over what the last frame showed.
void ColumnAtCentreFrame(DisplayContext& d) {
  const double x = d.CenterX - d.settings.icon_Size / 2;
  for (int i = 1; i <= d.RowCount; ++i) {
    DrawSlot(d, i, x, d.effects.columnSpin.SpinStripY[i], Rop::SRCPAINT);
  }
  EndFrame(d);
}

// The odd slots come in from the left edge, the even ones from the right,
// along their own rows, and meet at the centre.
void SlideIn(DisplayContext& d) {
  const ColumnSpinState& s = d.effects.columnSpin;
  const double half = d.settings.icon_Size / 2;
  const double step = StepPerFrame(d.CenterX, 0, s.SpeedWork);
  for (int f = 1; f <= s.SpeedWork; ++f) {
    RestoreDisplay(d);
    for (int i = 1; i <= d.RowCount; i += 2) {
      DrawSlot(d, i, step * f - half, s.SpinStripY[i], Rop::SRCPAINT);
    }
    for (int i = 2; i <= d.RowCount; i += 2) {
      DrawSlot(d, i, d.ScreenW - step * f - half, s.SpinStripY[i], Rop::SRCPAINT);
    }
    EndFrame(d);
  }
  ColumnAtCentreFrame(d);
}

// The pivot's orbit of the drawn case; the orbit's radius follows the width
// in every case, so cases 2 and 3 start the pivot off centre on a wide screen.
void ChooseOrbit(DisplayContext& d) {
  ColumnSpinState& s = d.effects.columnSpin;
  s.SpinOrbitRadius = d.ScreenW / 10;
  s.SpinOrbitX = d.CenterX;
  s.SpinOrbitY = d.CenterY;
  switch (s.SpinPivotCase) {
    case 0:  // left of the centre, the pivot starting at its right
      s.SpinOrbitX = d.CenterX - d.ScreenW / 10;
      s.SpinPivotAngle = 15;
      break;
    case 1:  // right of the centre, the pivot starting at its left
      s.SpinOrbitX = d.CenterX + d.ScreenW / 10;
      s.SpinPivotAngle = 45;
      break;
    case 2:  // above the centre, the pivot starting below it
      s.SpinOrbitY = d.CenterY - d.ScreenH / 10;
      s.SpinPivotAngle = 30;
      break;
    default:  // 3: below the centre, the pivot starting above it
      s.SpinOrbitY = d.CenterY + d.ScreenH / 10;
      s.SpinPivotAngle = 0;
      break;
  }
}

bool TurnsClockwise(const ColumnSpinState& s, int i) {
  return s.SpinMode == 0 || (s.SpinMode == 2 && s.SpinSense[i] == 0);
}

// Every slot at its turn of `minutes` about the pivot, at its own radius.
void SpinFrame(DisplayContext& d, double minutes) {
  const ColumnSpinState& s = d.effects.columnSpin;
  const double half = d.settings.icon_Size / 2;
  RestoreDisplay(d);
  const Offset pivot = MinuteOffset(s.SpinPivotAngle, s.SpinOrbitRadius);
  const double px = s.SpinOrbitX + pivot.x, py = s.SpinOrbitY + pivot.y;
  for (int i = 1; i <= d.RowCount; ++i) {
    const double minute = TurnsClockwise(s, i) ? minutes : kTurnMinutes - minutes;
    const Offset o = MinuteOffset(minute, s.SpinRadius[i]);
    DrawSlot(d, i, px + o.x - half, py + o.y - half, Rop::SRCPAINT);
  }
  EndFrame(d);
}

// One full turn while the pivot travels once around its orbit; then the
// column is drawn back upright at the centre.
void Spin(DisplayContext& d) {
  ColumnSpinState& s = d.effects.columnSpin;
  d.random.Reseed();
  s.SpinMode = ChoiceAmong(3, d.random.Draw());
  s.SpinPivotCase = ChoiceAmong(4, d.random.Draw());
  ChooseOrbit(d);
  for (double f = 0; f <= kTurnMinutes; f += s.SpeedWork2) {
    SpinFrame(d, f);
    s.SpinPivotAngle += s.SpeedWork2;
  }
  ColumnAtCentreFrame(d);
}

// Slot j flies from the column to the cell of the group's j-th icon.
void FlyOut(DisplayContext& d) {
  ColumnSpinState& s = d.effects.columnSpin;
  for (int j = 1; j <= d.RowCount; ++j) {
    const int cell = d.CellOrder[d.PlacedCount - d.RowCount + j];
    s.SpinTargetX[j] = d.CellX[cell];
    s.SpinTargetY[j] = d.CellY[cell];
  }
  s.flight.Reset(d.RowCount);
  for (int i = 1; i <= d.RowCount; ++i) {
    s.flight.PosX[i] = d.CenterX - d.settings.icon_Size / 2;
    s.flight.PosY[i] = StripY(d, i);
  }
  FlyGroupToCells(d, s.flight, s.SpeedWork, s.SpinStripY, s.SpinTargetX, s.SpinTargetY);
}

}  // namespace

void FillColumnSpin(DisplayContext& d) {
  ColumnSpinState& s = d.effects.columnSpin;
  if (d.EffectStart) SetUp(d);
  CollectIcon(d);
  if (s.SpinCount < d.RowCount) return;
  SlideIn(d);
  Spin(d);
  FlyOut(d);
  s.SpinCount = 0;
}
