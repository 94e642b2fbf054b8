// The host on a Wayland compositor, for the Linux program's composition
// root. Nothing of Wayland shows here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"

struct WaylandHostOptions {
  // The output that shows the grid, by its xdg-output name; the first when empty.
  std::string output;
  // Draw into an ordinary window (an xdg toplevel) instead of over every output.
  bool window = false;
  // The program's own arguments, argv[0] first: when the ordinary window
  // changes size, the program runs again with them, laid out anew.
  std::vector<std::string> arguments;
};

// Connects to $WAYLAND_DISPLAY; null with the reason in `error` when that
// fails, the compositor lacks what the host needs or the output is not there.
std::unique_ptr<Host> OpenWaylandHost(const WaylandHostOptions& options, std::string& error);
