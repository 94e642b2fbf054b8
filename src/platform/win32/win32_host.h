// The host on real Windows windows. One instance lives for the whole program;
// every window it creates is owned by its hidden application window, whose
// WM_CLOSE ends the program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/japanese_texts.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_session.h"
#include "platform/win32/window_timers.h"
#include "platform/win32/windows_api.h"

class Win32Host final : public Host, public Win32Session {
 public:
  explicit Win32Host(HINSTANCE instance);
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;
  ~Win32Host() override;

  int ScreenWidth() const override;
  int ScreenHeight() const override;
  std::vector<Rect> OtherMonitors() const override;
  int Dpi() const override;

  std::unique_ptr<Window> CreateWindow(const WindowSpec& look, WindowEvents* events) override;
  std::unique_ptr<Surface> CreateSurface(const std::string& name) override;
  std::unique_ptr<Timer> CreateTimer(std::function<void()> onTick) override;

  bool WindowWithCaptionExists(const std::string& caption) override;
  std::optional<Rect> WindowRect(NativeHandle window) override;
  void AnimateCaption(NativeHandle window, Rect from, Rect to) override;

  void ShowCursor(bool show) override;
  std::optional<Point> CursorPos() override;

  void PumpEvents() override;
  // A trip to the message queue costs about as much as a directory entry
  // (tens of times more under Wine), so at most one every 2 ms.
  void PumpEventsIfDue() override;
  void Sleep(int ms) override;
  void RunUntilNoWindows() override;
  [[noreturn]] void EndProgram() override { EndProgram(0); }
  std::uint64_t NowMicros() override { return clock_.NowMicros(); }
  // The system's own Japanese, whatever the user's language.
  std::string Text(const char* english) const override { return JapaneseText(english); }
  // As EndProgram, with the process's exit code.
  [[noreturn]] void EndProgram(int exitCode);

  Clock& ProgramClock() { return clock_; }

  // The session of the windows, picture boxes, controls and the application window.
  HINSTANCE Instance() const override { return instance_; }
  HWND AppWindow() const override { return appWindow_; }
  WindowTimers& Timers() override { return timers_; }
  void WindowOpened(Win32Window* window) override;
  void WindowGone(Win32Window* window) override;
  void EndIfNoWindows() override;
  std::vector<HWND> DisableWindowsBesides(const Win32Window* window) override;
  void ServeUntil(const std::function<bool()>& done) override;

 private:
  void Dispatch(MSG& msg);
  Win32Window* WindowOf(HWND hwnd) const;

  HINSTANCE instance_;
  HWND appWindow_ = nullptr;
  Win32Clock clock_;
  WindowTimers timers_;
  std::vector<Win32Window*> openWindows_;  // in the order they opened
  std::uint64_t lastPumpMicros_ = 0;
};
