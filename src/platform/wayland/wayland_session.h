// What the windows, picture boxes and input of the Wayland host ask of it:
// the connection and its globals, the outputs as placed in the program's
// screen pixels, the pointer's state, and the list of open windows whose
// events the one pump serves. WaylandHost is one.
#pragma once

#include <wayland-client.h>

#include <functional>
#include <optional>

#include "platform/host.h"
#include "platform/wayland/output_pixels.h"

class WaylandGlobals;
class WaylandWindow;

// An output as the program's screen pixels place it: the grid's at (0, 0).
struct PlacedOutput {
  wl_output* output = nullptr;
  Rect bounds;  // device pixels
  OutputPixels pixels;
};

// The ordinary window the display draws into in windowed mode, made and
// sized before the display is laid out.
struct OwnToplevel {
  wl_surface* surface = nullptr;
  int width = 0, height = 0;  // device pixels
  OutputPixels pixels;
};

class WaylandSession {
 public:
  virtual wl_display* Connection() const = 0;
  virtual WaylandGlobals& Globals() = 0;
  // The output a window of these bounds covers: the one holding its top-left corner.
  virtual std::optional<PlacedOutput> OutputAt(const Rect& bounds) const = 0;
  // The grid's output, whose scale the other windows are drawn at.
  virtual const PlacedOutput& GridOutput() const = 0;
  // The windowed mode's window, for the display's window to take; null otherwise.
  virtual OwnToplevel* OwnWindow() = 0;
  virtual bool CursorHidden() const = 0;
  virtual int Dpi() const = 0;
  // The open window whose surface this is; null for none.
  virtual WaylandWindow* WindowOf(wl_surface* surface) const = 0;
  virtual void WindowOpened(WaylandWindow* window) = 0;
  virtual void WindowGone(WaylandWindow* window) = 0;
  // Serves events, waiting for them, until done() holds or `ms` milliseconds
  // have passed (for ever when negative); whether done() held.
  virtual bool ServeUntil(const std::function<bool()>& done, int ms = -1) = 0;
  // Runs the close handlers of every open window, then ends the program.
  [[noreturn]] virtual void EndProgram() = 0;

 protected:
  ~WaylandSession() = default;
};
