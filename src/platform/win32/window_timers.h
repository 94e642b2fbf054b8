// Timers on the application window's WM_TIMER.
#pragma once

#include "platform/timer_table.h"
#include "platform/win32/windows_api.h"

class WindowTimers final : public TimerTable {
 public:
  void SetWindow(HWND window) { window_ = window; }
  // Runs the handler of the timer whose WM_TIMER arrived.
  void OnTimer(UINT_PTR id) { Tick(static_cast<int>(id)); }

 private:
  void Arm(int id, const Entry& entry) override;
  void Forget(int id) override { KillTimer(window_, static_cast<UINT_PTR>(id)); }

  HWND window_ = nullptr;
};
