// What the windows, picture boxes and controls of the X11 host ask of it: the
// connection and what is made once on it, the pointer's state, and the list
// of open windows whose events the one pump serves. X11Host is one; where a
// name is also the Host interface's, one function answers both.
#pragma once

#include <functional>

#include "platform/host.h"
#include "platform/x11/ximage_pixel_store.h"
#include "platform/x11/xlib.h"

class FrameRateOverlay;
class X11Window;

class X11Session {
 public:
  virtual Display* Connection() const = 0;
  virtual int Screen() const = 0;
  // The 24-bit true-colour visual that shows a surface's pixels as they are.
  virtual const ImageFormat& Format() const = 0;
  virtual Colormap Colours() const = 0;
  // The window drawn into instead of windows of the program's own; 0 for none.
  virtual XWindow EmbedTarget() const = 0;
  // Where the screen's (0, 0) lies in the root window: the primary monitor's corner.
  virtual Point ScreenOrigin() const = 0;
  virtual bool CursorHidden() const = 0;
  virtual Cursor BlankCursor() const = 0;
  virtual int Dpi() const = 0;
  // A window joins the pump's list when it opens and leaves it when it goes.
  virtual void WindowOpened(X11Window* window) = 0;
  virtual void WindowGone(X11Window* window) = 0;
  // The figures -fps shows over the display's box; null when not asked for.
  virtual FrameRateOverlay* FrameRate() = 0;
  // Serves events, waiting for them, until done() holds.
  virtual void ServeUntil(const std::function<bool()>& done) = 0;

 protected:
  ~X11Session() = default;
};
