// The compositor's globals the host binds: the compositor, shared memory,
// the shells, the viewporter and fractional scale, xdg-output, the first seat
// and every output, with whether an output came or went after the start.
#pragma once

#include <wayland-client.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/wayland/wayland_outputs.h"

struct xdg_wm_base;
struct zwlr_layer_shell_v1;
struct wp_viewporter;
struct wp_fractional_scale_manager_v1;
struct zxdg_output_manager_v1;

class WaylandGlobals {
 public:
  // Binds what the display offers; false when a global the host cannot do
  // without (compositor, shared memory, a shell) is missing.
  explicit WaylandGlobals(wl_display* display);
  WaylandGlobals(const WaylandGlobals&) = delete;
  WaylandGlobals& operator=(const WaylandGlobals&) = delete;
  ~WaylandGlobals();

  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  wl_seat* seat = nullptr;
  xdg_wm_base* wmBase = nullptr;
  zwlr_layer_shell_v1* layerShell = nullptr;
  wp_viewporter* viewporter = nullptr;
  wp_fractional_scale_manager_v1* fractionalScale = nullptr;
  zxdg_output_manager_v1* outputManager = nullptr;
  std::vector<std::unique_ptr<WaylandOutput>> outputs;  // in the order the compositor named them
  // The seat's devices as last told (WL_SEAT_CAPABILITY_*), and who hears of
  // changes: the compositor tells them once at the start, before anyone listens.
  std::uint32_t seatCapabilities = 0;
  std::function<void(std::uint32_t)> onSeatCapabilities;

  // Asks each output for its xdg-output description.
  void DescribeOutputs();
  // Marks every output's state as the start's; later changes count.
  void TakeOutputsAsStart();
  // Whether an output came, went or changed its mode, scale or place since the start.
  bool OutputsChanged() const;

 private:
  static const wl_registry_listener kListener;
  static const wl_seat_listener kSeatListener;
  void Announce(std::uint32_t name, const char* interface, std::uint32_t version);
  void Remove(std::uint32_t name);

  wl_registry* registry_;
  bool started_ = false, outputsCameOrWent_ = false;
};
