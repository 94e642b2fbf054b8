// The X11 host itself: one connection, one thread. Timers and X events are
// served by one pump that waits on the connection (and on the termination
// signals' pipe) up to the next timer's deadline.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/linux/deadline_timers.h"
#include "platform/linux/locale_texts.h"
#include "platform/linux/pump_waits.h"
#include "platform/linux/steady_clock.h"
#include "platform/x11/frame_rate_overlay.h"
#include "platform/x11/monitors.h"
#include "platform/x11/x11_session.h"
#include "platform/x11/ximage_pixel_store.h"
#include "platform/x11/xlib.h"

class X11Host final : public Host, public X11Session {
 public:
  // Takes the connection; `format` is the 24-bit true-colour visual found on
  // `screen`; `embed` the window to draw into, or 0.
  X11Host(Display* display, int screen, const ImageFormat& format, XWindow embed,
          std::vector<std::string> arguments);
  X11Host(const X11Host&) = delete;
  X11Host& operator=(const X11Host&) = delete;
  ~X11Host() override;

  int ScreenWidth() const override { return screen_.Width(); }
  int ScreenHeight() const override { return screen_.Height(); }
  std::vector<Rect> OtherMonitors() const override;
  int Dpi() const override { return dpi_; }

  std::unique_ptr<Window> CreateWindow(const WindowSpec& look, WindowEvents* events) override;
  std::unique_ptr<Surface> CreateSurface(const std::string& name) override;
  std::unique_ptr<Timer> CreateTimer(std::function<void()> onTick) override;

  bool WindowWithCaptionExists(const std::string& caption) override;
  std::optional<Rect> WindowRect(NativeHandle window) override;
  // X has no caption animation.
  void AnimateCaption(NativeHandle, Rect, Rect) override {}

  void ShowCursor(bool show) override;
  std::optional<Point> CursorPos() override;

  void PumpEvents() override;
  void Sleep(int ms) override;
  void RunUntilNoWindows() override;
  [[noreturn]] void EndProgram() override;
  std::uint64_t NowMicros() override { return clock_.NowMicros(); }
  // On standard error, after the program's name.
  void Report(const std::string& line) override;
  std::string Text(const char* english) const override { return LocaleText(english); }

  // The session of the windows, picture boxes and controls.
  Display* Connection() const override { return display_; }
  int Screen() const override { return screenNumber_; }
  const ImageFormat& Format() const override { return format_; }
  Colormap Colours() const override { return colormap_; }
  XWindow EmbedTarget() const override { return embed_; }
  Point ScreenOrigin() const override { return {screen_.left, screen_.top}; }
  bool CursorHidden() const override { return cursorCount_ < 0; }
  Cursor BlankCursor() const override { return blankCursor_; }
  void WindowOpened(X11Window* window) override { windows_.push_back(window); }
  void WindowGone(X11Window* window) override;
  void ServeUntil(const std::function<bool()>& done) override;
  FrameRateOverlay* FrameRate() override { return frameRate_.get(); }
  // Shows the frame rate and the load over the display from now on (-fps).
  void ShowFrameRate() { frameRate_ = std::make_unique<FrameRateOverlay>(format_, dpi_); }

 private:
  void Dispatch(XEvent& event);
  void ScreenMayHaveChanged();
  // Waits until an X event or a signal arrives, or timeoutMs pass (for ever when negative).
  void WaitForEvents(int timeoutMs);
  void EndIfTerminated();
  [[noreturn]] void RunAgain();

  Display* display_;
  int screenNumber_;
  ImageFormat format_;
  XWindow embed_;
  std::vector<std::string> arguments_;
  bool runAgain_ = false;  // EndProgram starts the program again instead of ending it
  Colormap colormap_ = 0;
  Cursor blankCursor_ = 0;
  int randrEventBase_ = -1;
  MonitorLayout layout_;
  Rect screen_;  // in root pixels: the primary monitor, or the window drawn into
  int dpi_ = 96;
  std::unique_ptr<FrameRateOverlay> frameRate_;
  int signalPipe_ = -1;
  SteadyClock clock_;
  DeadlineTimers timers_;
  PumpWaits waits_{clock_, timers_, [this] { PumpEvents(); },
                   [this](int timeoutMs) { WaitForEvents(timeoutMs); }};
  std::vector<X11Window*> windows_;  // open, in the order they opened
  int cursorCount_ = 0;              // as Windows counts: 0 shown, -1 hidden
};
