#include "effects/clear/interlace.h"

#include "display/display_context.h"
#include "display/effect_steps.h"
#include "platform/random.h"

namespace {

// Even pixel rows moved right by `shift`, odd rows left.
void DrawRowsApart(DisplayContext& d, int shift) {
  const double w = d.ScreenW;
  for (int i = 0; i <= d.ScreenH - 1; i += 2) {
    DrawOnDisplay(d, d.Pic_Copy, 0, i, w, 1, shift, i, w, 1, Rop::SRCCOPY);
    DrawOnDisplay(d, d.Pic_Copy, 0, i + 1, w, 1, -shift, i + 1, w, 1, Rop::SRCCOPY);
  }
}

// Even pixel columns moved down by `shift`, odd columns up.
void DrawColumnsApart(DisplayContext& d, int shift) {
  const double h = d.ScreenH;
  for (int i = 0; i <= d.ScreenW - 1; i += 2) {
    DrawOnDisplay(d, d.Pic_Copy, i, 0, 1, h, i, shift, 1, h, Rop::SRCCOPY);
    DrawOnDisplay(d, d.Pic_Copy, i + 1, 0, 1, h, i + 1, -shift, 1, h, Rop::SRCCOPY);
  }
}

}  // namespace

void ClearInterlace(DisplayContext& d) {
  // A step of 0 or less would never carry the lines off the screen.
  d.SpeedWork = d.settings.icon_Fast < 1 ? 1 : d.settings.icon_Fast;
  const int S = static_cast<int>(d.SpeedWork);
  d.random.Reseed();
  const bool rows = ChoiceAmong(2, d.random.Draw()) == 0;
  const double distance = rows ? d.ScreenW : d.ScreenH;
  for (int k = 0;;) {
    FillOnDisplay(d, 0, 0, d.ScreenW - 1, d.ScreenH - 1);
    if (rows) {
      DrawRowsApart(d, S * k);
    } else {
      DrawColumnsApart(d, S * k);
    }
    ++k;
    if (S * k > distance) break;
    EndFrame(d);
  }
}
