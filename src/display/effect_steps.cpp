/*
 * Copies whole pictures between Display and Pic_Dummy and scales single icons, keeping positions
 * as doubles until the blit, where they are rounded half to even.
 */
#include "display/effect_steps.h"

#include <algorithm>

#include "display/display_context.h"
#include "platform/numeric.h"

void RestoreDisplay(DisplayContext& d) {
  BitBlt(d.Display, 0, 0, RoundHalfEven(d.ScreenW), RoundHalfEven(d.ScreenH), d.Pic_Dummy, 0, 0,
         Rop::SRCCOPY);
}

void CommitDisplay(DisplayContext& d) {
  BitBlt(d.Pic_Dummy, 0, 0, RoundHalfEven(d.ScreenW), RoundHalfEven(d.ScreenH), d.Display, 0, 0,
         Rop::SRCCOPY);
}

void FillDisplay(DisplayContext& d) {
  d.Display.FillRect(0, 0, RoundHalfEven(d.ScreenW), RoundHalfEven(d.ScreenH),
                     d.settings.back_color);
}

void EndFrame(DisplayContext& d) {
  d.displayBox.Refresh();
  // Handlers that end the display get their turn here, once per frame, so a long effect still
  // answers a key or a click.
  d.host.PumpEvents();
  d.host.Sleep(std::max<int>(d.settings.Pc_Spec, 0));
}

void StoreIcon(DisplayContext& d, double x, double y) {
  const int size = RoundHalfEven(d.settings.icon_Size);
  StretchBlt(d.Pic_Null, RoundHalfEven(x), RoundHalfEven(y), size, size, d.Pic_Orgn, 0, 0, 32, 32,
             Rop::SRCCOPY);
}

// With CellSize 40 and icon_kankaku 4, slot 3 gives 40 * 2 + 4 = 84.
double StripY(const DisplayContext& d, int k) {
  return d.settings.CellSize * (k - 1) + d.settings.icon_kankaku;
}

void DrawOnDisplay(DisplayContext& d, const Surface& src, double sx, double sy, double sw,
                   double sh, double dx, double dy, double dw, double dh, Rop rop) {
  // Position and size are rounded separately: x 10.5 and width 10.5 become 10 and 10, so the right
  // edge lands at 20, not 21.
  StretchBlt(d.Display, RoundHalfEven(dx), RoundHalfEven(dy), RoundHalfEven(dw), RoundHalfEven(dh),
             src, RoundHalfEven(sx), RoundHalfEven(sy), RoundHalfEven(sw), RoundHalfEven(sh), rop);
}

int BoundedPace(const DisplayContext& d) { return std::clamp<int>(d.settings.icon_Fast, 1, 10); }
