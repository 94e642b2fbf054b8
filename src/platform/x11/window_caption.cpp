/*
 * Writes one caption into two title properties, replacing their old values; the length counts
 * bytes, as the format of 8 bits asks, and includes no terminator.
 */
#include "platform/x11/window_caption.h"

void SetWindowCaption(Display* display, XWindow window, const std::string& caption) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const auto* bytes = reinterpret_cast<const unsigned char*>(caption.data());
  const int length = static_cast<int>(caption.size());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8,
                  PropModeReplace, bytes, length);
  XChangeProperty(display, window, XA_WM_NAME, utf8, 8, PropModeReplace, bytes, length);
}
