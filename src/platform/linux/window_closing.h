// How a Linux host closes its windows: each after its close handler, and
// all of them newest first at the program's end, so a window shown over
// another closes before it.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/host.h"

// Runs the close handler (events may be null), then `gone`, which removes the
// window; `gone` runs also when the handler ends the program by throwing.
inline void CloseAfterHandler(WindowEvents* events, const std::function<void()>& gone) {
  try {
    if (events) events->OnClose();
  } catch (...) {
    gone();
    throw;
  }
  gone();
}

// Each close takes its window off the list, whatever its handler does. A
// close handler that ends the program again (the scan window's does) skips
// the windows already closing, which would otherwise stay on the list for
// ever. `gone` takes a window off the list when its close throws.
template <typename WindowType>
void CloseNewestFirst(const std::vector<WindowType*>& windows,
                      const std::function<void(WindowType*)>& gone) {
  for (;;) {
    const auto open = std::find_if(windows.rbegin(), windows.rend(),
                                   [](const WindowType* window) { return !window->Closing(); });
    if (open == windows.rend()) return;
    WindowType* window = *open;
    try {
      window->Close();
    } catch (...) {
      gone(window);
    }
  }
}
