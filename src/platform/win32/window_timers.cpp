/*
 * Starts or kills one Win32 timer per id, raising an interval below 1 to 1.
 */
#include "platform/win32/window_timers.h"

#include <algorithm>

void WindowTimers::Arm(int id, const Entry& entry) {
  if (entry.enabled) {
    SetTimer(window_, static_cast<UINT_PTR>(id), static_cast<UINT>(std::max(entry.interval, 1)),
             nullptr);
  } else {
    KillTimer(window_, static_cast<UINT_PTR>(id));
  }
}
