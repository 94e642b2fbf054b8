/*
 * Binds the compositor's globals as the registry names them and keeps track of whether the outputs
 * have changed. The constructor only registers the listener: the pointers stay null until the
 * caller runs the connection's events, which reach Announce and Remove. Outputs are described
 * whichever comes first, they or the xdg-output manager. TakeOutputsAsStart draws the line after
 * which OutputsChanged counts a new output.
 */
#include "platform/wayland/wayland_globals.h"

#include <algorithm>
#include <cstring>

#include "fractional-scale-v1-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

// Takes the lower of the two versions: offered 6 and wanted 4 binds 4, offered 3 binds 3. Asking
// for more than is offered is a protocol error, and a version above the wanted one could send
// events the listeners have no entry for.
template <typename T>
T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
        std::uint32_t offered, std::uint32_t wanted) {
  return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

// The shell pings to see whether a client still answers.
const xdg_wm_base_listener kWmBaseListener = {
    .ping = [](void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); },
};

}  // namespace

const wl_registry_listener WaylandGlobals::kListener = {
    .global =
        [](void* data, wl_registry*, std::uint32_t name, const char* interface,
           std::uint32_t version) {
          static_cast<WaylandGlobals*>(data)->Announce(name, interface, version);
        },
    .global_remove = [](void* data, wl_registry*,
                        std::uint32_t name) { static_cast<WaylandGlobals*>(data)->Remove(name); },
};

const wl_seat_listener WaylandGlobals::kSeatListener = {
    .capabilities =
        [](void* data, wl_seat*, std::uint32_t capabilities) {
          auto* self = static_cast<WaylandGlobals*>(data);
          // Stored even when nobody listens yet, so whoever sets onSeatCapabilities later can read
          // what was told before.
          self->seatCapabilities = capabilities;
          if (self->onSeatCapabilities) self->onSeatCapabilities(capabilities);
        },
    .name = [](void*, wl_seat*, const char*) {},
};

WaylandGlobals::WaylandGlobals(wl_display* display) : registry_(wl_display_get_registry(display)) {
  wl_registry_add_listener(registry_, &kListener, this);
}

WaylandGlobals::~WaylandGlobals() {
  // The outputs go first, while the manager they were described with still exists; the registry
  // all of them were bound from goes last.
  outputs.clear();
  if (outputManager) zxdg_output_manager_v1_destroy(outputManager);
  if (fractionalScale) wp_fractional_scale_manager_v1_destroy(fractionalScale);
  if (viewporter) wp_viewporter_destroy(viewporter);
  if (layerShell) zwlr_layer_shell_v1_destroy(layerShell);
  if (wmBase) xdg_wm_base_destroy(wmBase);
  if (seat) wl_seat_destroy(seat);
  if (shm) wl_shm_destroy(shm);
  if (compositor) wl_compositor_destroy(compositor);
  wl_registry_destroy(registry_);
}

void WaylandGlobals::Announce(std::uint32_t name, const char* interface, std::uint32_t version) {
  const auto is = [interface](const wl_interface& known) {
    return std::strcmp(interface, known.name) == 0;
  };
  // The first global of a kind is kept: a second seat, say, fails its null test, matches no later
  // branch and is left unbound. Outputs have no such test, so each is taken.
  if (is(wl_compositor_interface) && !compositor) {
    compositor = Bind<wl_compositor>(registry_, name, &wl_compositor_interface, version, 4);
  } else if (is(wl_shm_interface) && !shm) {
    shm = Bind<wl_shm>(registry_, name, &wl_shm_interface, version, 1);
  } else if (is(wl_seat_interface) && !seat) {
    seat = Bind<wl_seat>(registry_, name, &wl_seat_interface, version, 5);
    wl_seat_add_listener(seat, &kSeatListener, this);
  } else if (is(xdg_wm_base_interface) && !wmBase) {
    wmBase = Bind<xdg_wm_base>(registry_, name, &xdg_wm_base_interface, version, 2);
    xdg_wm_base_add_listener(wmBase, &kWmBaseListener, nullptr);
  } else if (is(zwlr_layer_shell_v1_interface) && !layerShell) {
    layerShell =
        Bind<zwlr_layer_shell_v1>(registry_, name, &zwlr_layer_shell_v1_interface, version, 4);
  } else if (is(wp_viewporter_interface) && !viewporter) {
    viewporter = Bind<wp_viewporter>(registry_, name, &wp_viewporter_interface, version, 1);
  } else if (is(wp_fractional_scale_manager_v1_interface) && !fractionalScale) {
    fractionalScale = Bind<wp_fractional_scale_manager_v1>(
        registry_, name, &wp_fractional_scale_manager_v1_interface, version, 1);
  } else if (is(zxdg_output_manager_v1_interface) && !outputManager) {
    outputManager = Bind<zxdg_output_manager_v1>(registry_, name, &zxdg_output_manager_v1_interface,
                                                 version, 3);
    // Outputs named before the manager are described now; those named after it get it as they are
    // added.
    DescribeOutputs();
  } else if (is(wl_output_interface)) {
    outputs.push_back(std::make_unique<WaylandOutput>(
        Bind<wl_output>(registry_, name, &wl_output_interface, version, 4), name));
    outputs.back()->Describe(outputManager);
    // Before the start, announcements are only the compositor's first listing and do not count as
    // a change.
    if (started_) outputsCameOrWent_ = true;
  }
}

// The registry reports the removal of any global here by its number, so one that belongs to no
// output is ignored.
void WaylandGlobals::Remove(std::uint32_t name) {
  const auto gone = std::find_if(outputs.begin(), outputs.end(), [name](const auto& output) {
    return output->GlobalName() == name;
  });
  if (gone == outputs.end()) return;
  outputs.erase(gone);
  outputsCameOrWent_ = true;
}

void WaylandGlobals::DescribeOutputs() {
  for (const auto& output : outputs) output->Describe(outputManager);
}

void WaylandGlobals::TakeOutputsAsStart() {
  started_ = true;
  for (const auto& output : outputs) output->TakeAsStart();
}

// An output that came and went again still counts, since outputsCameOrWent_ is never set back.
bool WaylandGlobals::OutputsChanged() const {
  return outputsCameOrWent_ || std::any_of(outputs.begin(), outputs.end(), [](const auto& output) {
           return output->ChangedSinceStart();
         });
}
