// A window's title as window managers and xdotool read it: _NET_WM_NAME and
// WM_NAME, both in UTF-8.
#pragma once

#include <string>

#include "platform/x11/xlib.h"

void SetWindowCaption(Display* display, XWindow window, const std::string& caption);
