// How a Linux host ends its program: its open windows closed newest first,
// so a window shown over another closes before it.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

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
