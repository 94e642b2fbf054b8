// A C++ exception must never cross a window procedure or the message pump:
// one that escapes a handler of the program is dropped here.
#pragma once

template <typename Handler>
void RunGuarded(Handler&& handler) {
  try {
    handler();
  } catch (...) {
  }
}
