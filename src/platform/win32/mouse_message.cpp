/*
 * Turns button presses and movements into WindowEvents calls and tells the caller whether the
 * message was one of these; with null events they still count as handled.
 */
#include "platform/win32/mouse_message.h"

namespace {

// Client coordinates are signed 16-bit values (negative while captured).
int XOf(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
// HIWORD is unsigned; the cast to short makes 0xFFFF -1 rather than 65535.
int YOf(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

}  // namespace

bool RouteMouseMessage(WindowEvents* events, UINT message, LPARAM lParam) {
  MouseButton button;
  switch (message) {
    case WM_MOUSEMOVE:
      if (events) events->OnMouseMove(XOf(lParam), YOf(lParam));
      return true;
    case WM_LBUTTONDOWN:
      button = MouseButton::Left;
      break;
    case WM_RBUTTONDOWN:
      button = MouseButton::Right;
      break;
    case WM_MBUTTONDOWN:
      button = MouseButton::Middle;
      break;
    default:
      return false;
  }
  if (events) events->OnMouseDown(button, XOf(lParam), YOf(lParam));
  return true;
}
