// The screen's monitors as XRandR reports them, in root-window pixels.
#pragma once

#include <vector>

#include "platform/host.h"
#include "platform/x11/xlib.h"

struct MonitorLayout {
  Rect primary;              // the primary monitor (the whole screen without XRandR)
  std::vector<Rect> others;  // every other monitor showing something else
  bool operator==(const MonitorLayout&) const;
};

MonitorLayout ReadMonitorLayout(Display* display, int screen);
