// The compositor's outputs as the host sees them: each one's name, its
// current mode in device pixels, its scale and its place in the layout in
// logical pixels, kept up to date by wl_output's and xdg-output's events.
#pragma once

#include <wayland-client.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/wayland/output_pixels.h"

struct zxdg_output_manager_v1;
struct zxdg_output_v1;

class WaylandOutput {
 public:
  WaylandOutput(wl_output* output, std::uint32_t globalName);
  WaylandOutput(const WaylandOutput&) = delete;
  WaylandOutput& operator=(const WaylandOutput&) = delete;
  ~WaylandOutput();

  // Asks xdg-output for the logical place, size and name (none without a manager).
  void Describe(zxdg_output_manager_v1* manager);

  wl_output* Proxy() const { return output_; }
  std::uint32_t GlobalName() const { return globalName_; }
  // What was told up to the last `done`.
  const OutputState& State() const { return done_; }
  // Whether a `done` came after a change of what was told before it.
  bool ChangedSinceStart() const { return changed_; }
  // Marks what is known now as the start, whose later changes count.
  void TakeAsStart() { started_ = true; }

 private:
  static const wl_output_listener kOutputListener;
  static const struct zxdg_output_v1_listener kXdgOutputListener;
  void Done();

  wl_output* output_;
  std::uint32_t globalName_;
  zxdg_output_v1* xdgOutput_ = nullptr;
  OutputState pending_, done_;
  bool started_ = false, changed_ = false;
};
