/*
 * Sets the client size first, then reads back the resulting frame, since the centring uses the
 * frame's size.
 */
#include "common/window_place.h"

void FitAndCentre(const Host& host, Window& window, const Rect& box) {
  window.SetClientSize(box.Width(), box.Height());
  const Rect frame = window.Bounds();
  window.SetBounds((host.ScreenWidth() - frame.Width()) / 2,
                   (host.ScreenHeight() - frame.Height()) / 2, frame.Width(), frame.Height());
}
