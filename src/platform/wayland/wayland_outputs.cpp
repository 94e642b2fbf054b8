/*
 * Gathers what the compositor tells of one output and publishes it as a whole. Events of wl_output
 * and xdg-output both write into pending_, and a done from either copies it to done_, so State
 * never shows a half-told update. Once TakeAsStart was called, a done that alters the state sets
 * changed_, which stays set.
 */
#include "platform/wayland/wayland_outputs.h"

#include "xdg-output-unstable-v1-client-protocol.h"

namespace {

WaylandOutput* Self(void* data) { return static_cast<WaylandOutput*>(data); }

}  // namespace

const wl_output_listener WaylandOutput::kOutputListener = {
    .geometry = [](void*, wl_output*, int, int, int, int, int, const char*, const char*, int) {},
    .mode =
        [](void* data, wl_output*, std::uint32_t flags, int width, int height, int) {
          // An output may list several modes; only the current one counts.
          if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
          Self(data)->pending_.modeWidth = width;
          Self(data)->pending_.modeHeight = height;
        },
    .done = [](void* data, wl_output*) { Self(data)->Done(); },
    .scale = [](void* data, wl_output*, int factor) { Self(data)->pending_.scale = factor; },
    .name =
        [](void* data, wl_output*, const char* name) {
          // xdg-output's name wins in either order: it overwrites this one, and this one only
          // fills an empty place.
          if (Self(data)->pending_.name.empty()) Self(data)->pending_.name = name;
        },
    .description = [](void*, wl_output*, const char*) {},
};

const zxdg_output_v1_listener WaylandOutput::kXdgOutputListener = {
    .logical_position =
        [](void* data, zxdg_output_v1*, int x, int y) {
          Self(data)->pending_.logicalX = x;
          Self(data)->pending_.logicalY = y;
        },
    .logical_size =
        [](void* data, zxdg_output_v1*, int width, int height) {
          Self(data)->pending_.logicalWidth = width;
          Self(data)->pending_.logicalHeight = height;
        },
    // wl_output's done closes xdg-output's events too (from version 3 on).
    .done = [](void* data, zxdg_output_v1*) { Self(data)->Done(); },
    .name = [](void* data, zxdg_output_v1*, const char* name) { Self(data)->pending_.name = name; },
    .description = [](void*, zxdg_output_v1*, const char*) {},
};

WaylandOutput::WaylandOutput(wl_output* output, std::uint32_t globalName)
    : output_(output), globalName_(globalName) {
  // The listener keeps this address, so the object must not move while the proxy lives.
  wl_output_add_listener(output_, &kOutputListener, this);
}

WaylandOutput::~WaylandOutput() {
  // The xdg-output object goes before the output it was made from.
  if (xdgOutput_) zxdg_output_v1_destroy(xdgOutput_);
  if (wl_output_get_version(output_) >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
    wl_output_release(output_);
  } else {
    wl_output_destroy(output_);
  }
}

void WaylandOutput::Describe(zxdg_output_manager_v1* manager) {
  // A second call does nothing, so there is at most one xdg-output object.
  if (!manager || xdgOutput_) return;
  xdgOutput_ = zxdg_output_manager_v1_get_xdg_output(manager, output_);
  zxdg_output_v1_add_listener(xdgOutput_, &kXdgOutputListener, this);
}

void WaylandOutput::Done() {
  // Compared before the copy, while done_ still holds the former state. A second done for the same
  // update finds both equal and changes nothing.
  if (started_ && !(pending_ == done_)) changed_ = true;
  done_ = pending_;
}
