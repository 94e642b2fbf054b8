// Timers on the application window's WM_TIMER. A tick handler may run for
// ever and pump events itself; its own timer does not tick again meanwhile.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/host.h"
#include "platform/win32/windows_api.h"

class TimerTable {
 public:
  void SetWindow(HWND window) { window_ = window; }
  std::unique_ptr<Timer> Create(std::function<void()> onTick);
  // Runs the handler of the timer whose WM_TIMER arrived.
  void Tick(UINT_PTR id);

 private:
  friend class Win32Timer;
  struct Entry {
    std::function<void()> onTick;
    int interval = 0;
    bool enabled = false;
    bool running = false;
  };
  void Arm(UINT_PTR id);

  HWND window_ = nullptr;
  UINT_PTR nextId_ = 1;
  std::map<UINT_PTR, Entry> entries_;
};
