// How a surface that covers an output shows its pixels one to one, from what
// the output tells of itself: no Wayland call here.
#pragma once

#include <string>

struct OutputState {
  std::string name;   // xdg-output's name (HEADLESS-1, DP-2), or wl_output's
  int modeWidth = 0;  // the current mode, device pixels
  int modeHeight = 0;
  int scale = 1;     // wl_output's integer scale
  int logicalX = 0;  // xdg-output's logical place and size; 0 x 0 when not told
  int logicalY = 0;
  int logicalWidth = 0;
  int logicalHeight = 0;
  bool operator==(const OutputState&) const = default;
};

// The device size of an output and how a surface covering it shows its
// pixels one to one: through wl_surface's buffer scale (an integer scale), or
// a viewport of its logical size (a fractional one).
struct OutputPixels {
  int deviceWidth = 0, deviceHeight = 0;
  int logicalWidth = 0, logicalHeight = 0;
  int bufferScale = 1;    // wl_surface.set_buffer_scale
  bool viewport = false;  // the buffer is shown at the logical size through wp_viewport
  double factor = 1.0;    // device pixels per logical pixel
};

// From what the output told; `viewporter`: whether the compositor offers wp_viewporter.
OutputPixels PixelsOfOutput(const OutputState& state, bool viewporter);
