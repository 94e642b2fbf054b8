// The Wayland host itself: one connection, one thread. Timers and the
// compositor's events are served by one pump that waits on the connection
// (and on the termination signals' pipe) up to the next timer's deadline.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/linux/deadline_timers.h"
#include "platform/linux/locale_texts.h"
#include "platform/linux/pump_waits.h"
#include "platform/linux/steady_clock.h"
#include "platform/wayland/shm_buffer.h"
#include "platform/wayland/wayland_globals.h"
#include "platform/wayland/wayland_input.h"
#include "platform/wayland/wayland_session.h"

struct xdg_surface;
struct xdg_toplevel;

class WaylandHost final : public Host, public WaylandSession {
 public:
  // Takes the connection and its bound globals; `grid` is the index of the
  // output that shows the grid.
  WaylandHost(wl_display* display, std::unique_ptr<WaylandGlobals> globals, std::size_t grid,
              std::vector<std::string> arguments);
  WaylandHost(const WaylandHost&) = delete;
  WaylandHost& operator=(const WaylandHost&) = delete;
  ~WaylandHost() override;

  // Makes the ordinary window of windowed mode and waits for its size; false
  // when the compositor has no shell for one.
  bool OpenOwnWindow(std::string& error);

  int ScreenWidth() const override;
  int ScreenHeight() const override;
  std::vector<Rect> OtherMonitors() const override;
  int Dpi() const override;

  std::unique_ptr<Window> CreateWindow(const WindowSpec& look, WindowEvents* events) override;
  std::unique_ptr<Surface> CreateSurface(const std::string& name) override;
  std::unique_ptr<Timer> CreateTimer(std::function<void()> onTick) override;

  // A Wayland client sees no other program's windows.
  bool WindowWithCaptionExists(const std::string&) override { return false; }
  std::optional<Rect> WindowRect(NativeHandle) override { return std::nullopt; }
  void AnimateCaption(NativeHandle, Rect, Rect) override {}

  void ShowCursor(bool show) override;
  // A Wayland client learns the pointer's place only over its own surfaces.
  std::optional<Point> CursorPos() override { return std::nullopt; }

  void PumpEvents() override;
  void Sleep(int ms) override;
  void RunUntilNoWindows() override;
  [[noreturn]] void EndProgram() override;
  std::uint64_t NowMicros() override { return clock_.NowMicros(); }
  // On standard error, after the program's name.
  void Report(const std::string& line) override;
  std::string Text(const char* english) const override { return LocaleText(english); }

  // The session of the windows, picture boxes and input.
  wl_display* Connection() const override { return display_; }
  WaylandGlobals& Globals() override { return *globals_; }
  std::optional<PlacedOutput> OutputAt(const Rect& bounds) const override;
  const PlacedOutput& GridOutput() const override { return placed_.front(); }
  OwnToplevel* OwnWindow() override { return own_.surface ? &own_ : nullptr; }
  bool CursorHidden() const override { return cursorCount_ < 0; }
  WaylandWindow* WindowOf(wl_surface* surface) const override;
  void WindowOpened(WaylandWindow* window) override { windows_.push_back(window); }
  void WindowGone(WaylandWindow* window) override;
  bool ServeUntil(const std::function<bool()>& done, int ms = -1) override;

 private:
  static const struct xdg_surface_listener kOwnSurfaceListener;
  static const struct xdg_toplevel_listener kOwnToplevelListener;

  void PlaceOutputs(std::size_t grid);
  // Reads and runs the compositor's events, waiting up to timeoutMs for them (for ever when
  // negative).
  void Dispatch(int timeoutMs);
  void OutputsMayHaveChanged();
  void OwnWindowConfigured(int width, int height);
  // Shows the ordinary window black at its size, so the compositor maps it.
  void MapOwnWindowBlack();
  [[noreturn]] void ConnectionLost();
  void EndIfTerminated();

  wl_display* display_;
  std::unique_ptr<WaylandGlobals> globals_;
  std::vector<std::string> arguments_;
  std::vector<PlacedOutput> placed_;  // the grid's output first
  std::unique_ptr<WaylandInput> input_;
  OwnToplevel own_;
  xdg_surface* ownSurface_ = nullptr;
  xdg_toplevel* ownToplevel_ = nullptr;
  int ownLogicalWidth_ = 0, ownLogicalHeight_ = 0;  // the size it was given
  bool ownConfigured_ = false;                      // a configure came
  bool ownToldSize_ = false;                        // one told a size
  bool ownSized_ = false;                           // its size is taken
  std::unique_ptr<ShmBuffer> ownFirstBuffer_;       // its pixels until the display draws
  bool runAgain_ = false;  // EndProgram starts the program again instead of ending it
  bool changeTold_ = false;
  int signalPipe_ = -1;
  SteadyClock clock_;
  DeadlineTimers timers_;
  PumpWaits waits_{clock_, timers_, [this] { PumpEvents(); },
                   [this](int timeoutMs) { Dispatch(timeoutMs); }};
  std::vector<WaylandWindow*> windows_;  // open, in the order they opened
  int cursorCount_ = 0;                  // as Windows counts: 0 shown, -1 hidden
};
