/*
 * Animates a window's caption between its bounds and an empty rectangle at a point; opening and
 * closing swap the two ends.
 */
#include "common/window_zoom.h"

namespace {

Rect PointRect(std::int16_t x, std::int16_t y) { return {x, y, x, y}; }

}  // namespace

void ZoomOpen(Host& host, Window& window, std::int16_t x, std::int16_t y) {
  host.AnimateCaption(window.Handle(), PointRect(x, y), window.Bounds());
}

void ZoomClose(Host& host, Window& window, std::int16_t x, std::int16_t y) {
  host.AnimateCaption(window.Handle(), window.Bounds(), PointRect(x, y));
}
