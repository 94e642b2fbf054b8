#include "effects/fill/spiral_sides.h"

#include <algorithm>

#include "platform/numeric.h"
#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"

namespace {

enum class Axis { X, Y };

void SetUp(DisplayContext& d) {
  SpiralSidesState& s = d.effects.spiralSides;
  d.EffectStart = false;
  s.SpeedWork = d.settings.icon_Fast * 10.0;
  ClearAndCommit(d);
  d.PlacedCount = 0;
  s.SpiralSide = 1;
  s.SpiralCol = s.SpiralRow = 0;
  s.SpiralLeft = s.SpiralTop = 0;
  s.SpiralRight = d.ColCount;
  s.SpiralBottom = d.RowCount;
  s.SpiralOriginX = Int(d.ScreenW / 2) - d.settings.icon_Size / 2;
  s.SpiralOriginY = Int(d.ScreenH / 2) - d.settings.icon_Size / 2;
  const auto entries = static_cast<std::size_t>(std::max(d.ColCount, d.RowCount)) + 1;
  for (auto* side :
       {&s.SideTargetX, &s.SideTargetY, &s.SideStepX, &s.SideStepY, &s.SideX, &s.SideY}) {
    side->assign(entries, 0.0);
  }
}

// Entry k takes the cell (SpiralCol, SpiralRow) and the current icon.
void CollectIcon(DisplayContext& d, int k) {
  SpiralSidesState& s = d.effects.spiralSides;
  s.SideTargetX[k] = d.settings.CellSize * (s.SpiralCol - 1) + d.settings.icon_kankaku;
  s.SideTargetY[k] = d.settings.CellSize * s.SpiralRow + d.settings.icon_kankaku;
  s.SideStepX[k] = StepPerFrame(s.SpiralOriginX, s.SideTargetX[k], s.SpeedWork);
  s.SideStepY[k] = StepPerFrame(s.SpiralOriginY, s.SideTargetY[k], s.SpeedWork);
  s.SideX[k] = s.SpiralOriginX;
  s.SideY[k] = s.SpiralOriginY;
  StoreIcon(d, s.SideTargetX[k], s.SideTargetY[k]);
}

// One motion frame: each icon of the side moves by its step on the axes given,
// then is ORed onto the restored picture.
void MotionFrame(DisplayContext& d, int a, int b, bool moveX, bool moveY) {
  SpiralSidesState& s = d.effects.spiralSides;
  RestoreDisplay(d);
  for (int i = a; i <= b; ++i) {
    if (moveX) s.SideX[i] -= s.SideStepX[i];
    if (moveY) s.SideY[i] -= s.SideStepY[i];
    DrawIconSquare(d, d.Pic_Null, s.SideTargetX[i], s.SideTargetY[i], s.SideX[i], s.SideY[i],
                   Rop::SRCPAINT);
  }
  EndFrame(d);
}

// Flies entries a..b of the finished side from the centre to their cells and
// commits them; `along` is the axis the side runs on.
void FlySide(DisplayContext& d, int a, int b, Axis along) {
  SpiralSidesState& s = d.effects.spiralSides;
  d.random.Reseed();
  const bool straight = ChoiceAmong(2, d.random.Draw()) != 0;
  if (straight) {
    for (int f = 1; f <= s.SpeedWork; ++f) MotionFrame(d, a, b, true, true);
  } else {
    for (int f = 1; f <= s.SpeedWork; ++f) MotionFrame(d, a, b, along == Axis::X, along == Axis::Y);
    for (int f = 1; f <= s.SpeedWork; ++f) MotionFrame(d, a, b, along == Axis::Y, along == Axis::X);
  }
  RestoreDisplay(d);
  for (int i = a; i <= b; ++i) {
    DrawIconSquare(d, d.Pic_Null, s.SideTargetX[i], s.SideTargetY[i], s.SideTargetX[i],
                   s.SideTargetY[i], Rop::SRCCOPY);
  }
  EndFrame(d);
  CommitDisplay(d);
}

}  // namespace

void FillSpiralSides(DisplayContext& d) {
  if (d.EffectStart) SetUp(d);
  SpiralSidesState& s = d.effects.spiralSides;
  switch (s.SpiralSide) {
    case 1:  // top row, left to right
      CollectIcon(d, ++s.SpiralCol);
      if (s.SpiralCol == s.SpiralRight) {
        FlySide(d, s.SpiralLeft + 1, s.SpiralRight, Axis::X);
        --s.SpiralBottom;
        s.SpiralSide = 2;
      }
      break;
    case 2:  // right column, downwards
      CollectIcon(d, ++s.SpiralRow);
      if (s.SpiralRow == s.SpiralBottom) {
        FlySide(d, s.SpiralTop + 1, s.SpiralBottom, Axis::Y);
        ++s.SpiralLeft;
        s.SpiralSide = 3;
      }
      break;
    case 3:  // bottom row, right to left
      CollectIcon(d, --s.SpiralCol);
      if (s.SpiralCol == s.SpiralLeft) {
        FlySide(d, s.SpiralLeft, s.SpiralRight - 1, Axis::X);
        ++s.SpiralTop;
        s.SpiralSide = 4;
      }
      break;
    case 4:  // left column, upwards; the next ring flies faster
      CollectIcon(d, --s.SpiralRow);
      if (s.SpiralRow == s.SpiralTop) {
        FlySide(d, s.SpiralTop, s.SpiralBottom - 1, Axis::Y);
        --s.SpiralRight;
        s.SpiralSide = 1;
        s.SpeedWork = Int(0.9 * s.SpeedWork);
      }
      break;
  }
  ++d.PlacedCount;
}
