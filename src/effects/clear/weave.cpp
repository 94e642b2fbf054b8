#include "effects/clear/weave.h"

#include "display/display_context.h"
#include "display/effect_steps.h"
#include "platform/numeric.h"

void ClearWeave(DisplayContext& d) {
  // A step of 0 or less would never carry the picture off the screen.
  d.SpeedWork = d.settings.icon_Fast < 1 ? 1 : d.settings.icon_Fast;
  const double S = d.SpeedWork;
  const double D = (d.ScreenW * S) / d.ScreenH;
  const double w = d.ScreenW, h = d.ScreenH;
  for (int k = 0;;) {
    d.Display.FillRect(0, 0, RoundHalfEven(w - 1), RoundHalfEven(h - 1), d.settings.back_color);
    for (int i = 0; i <= w - 1; i += 2) {
      DrawOnDisplay(d, d.Pic_Copy, 0, i, w, 1, D * k, i, w, 1, Rop::SRCCOPY);
      DrawOnDisplay(d, d.Pic_Copy, 0, i + 1, w, 1, -D * k, i + 1, w, 1, Rop::SRCCOPY);
      DrawOnDisplay(d, d.Pic_Copy, i, 0, 1, h, i, S * k, 1, h, Rop::SRCCOPY);
      DrawOnDisplay(d, d.Pic_Copy, i + 1, 0, 1, h, i + 1, -S * k, 1, h, Rop::SRCCOPY);
    }
    ++k;
    if (S * k > h) break;
    EndFrame(d);
  }
}
