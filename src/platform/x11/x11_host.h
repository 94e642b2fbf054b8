// The host on an X server, for the X11 program's composition root. Nothing
// of Xlib shows here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

struct X11HostOptions {
  // The X display to open; $DISPLAY when empty.
  std::string display;
  // Every request made synchronously, so an error names the request that made it.
  bool sync = false;
  // The frame rate and the load shown over the display (-fps).
  bool showFrameRate = false;
  // Draw into this window instead of windows of the program's own: its size
  // is the screen, no input is watched, and the pointer is left alone.
  std::optional<unsigned long> embedInto;
  // Embed into the root window of the default screen.
  bool embedIntoRoot = false;
  // The program's own arguments, argv[0] first: when the window drawn into
  // changes size, the program runs again with them in its place, laid out anew.
  std::vector<std::string> arguments;
};

// Connects to the display; null with the reason in `error` when that fails, the
// window to draw into is not there or the screen has no 24-bit true colour.
std::unique_ptr<Host> OpenX11Host(const X11HostOptions& options, std::string& error);
