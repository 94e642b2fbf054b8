// What the windows, picture boxes and controls of the Win32 host ask of it:
// the program's instance and its hidden application window, the timers, and
// the list of open windows that the pump, the modal forms and the end of the
// program go through. Win32Host is one; where a name is also the Host
// interface's, one function answers both.
#pragma once

#include <functional>
#include <vector>

#include "platform/win32/window_timers.h"
#include "platform/win32/windows_api.h"

class Win32Window;

class Win32Session {
 public:
  virtual HINSTANCE Instance() const = 0;
  // The hidden top-level window that owns every window of the program.
  virtual HWND AppWindow() const = 0;
  // The timers, whose WM_TIMER the application window receives.
  virtual WindowTimers& Timers() = 0;
  // A window joins the list when it opens and leaves it when it goes.
  virtual void WindowOpened(Win32Window* window) = 0;
  virtual void WindowGone(Win32Window* window) = 0;
  // After the system closed a window: with none left open the program ends,
  // so nothing goes on drawing for a window that is gone.
  virtual void EndIfNoWindows() = 0;
  // Disables every other open window of the program; gives the ones it disabled.
  virtual std::vector<HWND> DisableWindowsBesides(const Win32Window* window) = 0;
  // Serves events, waiting for them, until done() holds.
  virtual void ServeUntil(const std::function<bool()>& done) = 0;
  // Runs the close handlers of every open window, then ends the program.
  [[noreturn]] virtual void EndProgram() = 0;

 protected:
  ~Win32Session() = default;
};
