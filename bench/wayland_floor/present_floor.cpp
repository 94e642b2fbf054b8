// wayland_present_floor: the floor of presenting alone that bench/pikrim_wayland_cpu.sh holds
// pikrim's frames against. It maps one layer surface over the whole output (the overlay layer,
// as pikrim's display) and, once every pause, rewrites a part of a wl_shm buffer, damages that
// part and commits it: a tenth of the rows (a band that moves down a tenth each frame, as a fill
// touches a little of the screen) or every pixel (as a dance redraws it all). Two buffers take
// turns, each reused once the compositor has released it. It prints the frames it presented.
//
//   wayland_present_floor tenth|whole SECONDS [PAUSE_MS]     (PAUSE_MS: default 40)
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "display_wait.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

namespace {

constexpr std::chrono::seconds kAnswerLimit{5};

struct Buffer {
  wl_buffer* buffer = nullptr;
  std::uint32_t* pixels = nullptr;
  bool busy = false;  // attached and not yet released
};

struct Floor {
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  zwlr_layer_shell_v1* layerShell = nullptr;
  int width = 0;
  int height = 0;
  bool configured = false;
  bool closed = false;
  std::array<Buffer, 2> buffers;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
  auto* floor = static_cast<Floor*>(data);
  const std::string_view offered = interface;
  if (offered == wl_compositor_interface.name) {
    floor->compositor = static_cast<wl_compositor*>(
        wl_registry_bind(registry, name, &wl_compositor_interface, std::min(version, 4u)));
  } else if (offered == wl_shm_interface.name) {
    floor->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  } else if (offered == zwlr_layer_shell_v1_interface.name) {
    floor->layerShell = static_cast<zwlr_layer_shell_v1*>(
        wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, std::min(version, 4u)));
  }
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

void OnConfigure(void* data, zwlr_layer_surface_v1* layer, std::uint32_t serial,
                 std::uint32_t width, std::uint32_t height) {
  auto* floor = static_cast<Floor*>(data);
  zwlr_layer_surface_v1_ack_configure(layer, serial);
  floor->width = static_cast<int>(width);
  floor->height = static_cast<int>(height);
  floor->configured = true;
}

void OnClosed(void* data, zwlr_layer_surface_v1*) { static_cast<Floor*>(data)->closed = true; }

void OnRelease(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }

// Both buffers in one shared memory pool; false when the memory cannot be had.
bool MakeBuffers(Floor& floor) {
  const int stride = floor.width * 4;
  const std::size_t bytes = static_cast<std::size_t>(stride) * floor.height;
  const int fd = memfd_create("wayland-present-floor", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(2 * bytes)) != 0) return false;
  void* memory = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) return false;
  wl_shm_pool* pool = wl_shm_create_pool(floor.shm, fd, static_cast<std::int32_t>(2 * bytes));
  static constexpr wl_buffer_listener kRelease = {OnRelease};
  for (std::size_t i = 0; i < floor.buffers.size(); ++i) {
    Buffer& buffer = floor.buffers[i];
    buffer.buffer =
        wl_shm_pool_create_buffer(pool, static_cast<std::int32_t>(i * bytes), floor.width,
                                  floor.height, stride, WL_SHM_FORMAT_XRGB8888);
    buffer.pixels = static_cast<std::uint32_t*>(memory) + i * bytes / 4;
    wl_buffer_add_listener(buffer.buffer, &kRelease, &buffer);
  }
  wl_shm_pool_destroy(pool);
  close(fd);
  return true;
}

int Fail(const char* why) {
  std::fprintf(stderr, "wayland_present_floor: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string part = argc > 1 ? argv[1] : "";
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 0;
  const int pause = argc > 3 ? std::atoi(argv[3]) : 40;
  if ((part != "tenth" && part != "whole") || seconds <= 0 || pause < 0 || argc > 4) {
    std::fprintf(stderr, "usage: wayland_present_floor tenth|whole SECONDS [PAUSE_MS]\n");
    return 2;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return Fail("no compositor to connect to");
  Floor floor;
  static constexpr wl_registry_listener kRegistry = {OnGlobal, OnGlobalRemove};
  wl_registry_add_listener(wl_display_get_registry(display), &kRegistry, &floor);
  if (!RoundtripWithin(display, kAnswerLimit)) return Fail("the compositor did not answer");
  if (!floor.compositor || !floor.shm || !floor.layerShell) {
    return Fail("the compositor offers no wl_compositor, wl_shm or zwlr_layer_shell_v1");
  }

  wl_surface* surface = wl_compositor_create_surface(floor.compositor);
  zwlr_layer_surface_v1* layer = zwlr_layer_shell_v1_get_layer_surface(
      floor.layerShell, surface, nullptr, ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "present-floor");
  static constexpr zwlr_layer_surface_v1_listener kLayer = {OnConfigure, OnClosed};
  zwlr_layer_surface_v1_add_listener(layer, &kLayer, &floor);
  zwlr_layer_surface_v1_set_anchor(
      layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                 ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
  zwlr_layer_surface_v1_set_exclusive_zone(layer, -1);
  wl_surface_commit(surface);
  if (!DispatchUntil(display, WaitClock::now() + kAnswerLimit, [&] { return floor.configured; }) ||
      floor.width <= 0 || floor.height <= 0) {
    return Fail("the layer surface was not given a size");
  }
  if (!MakeBuffers(floor)) return Fail("no shared memory for the buffers");

  const int bandRows = part == "tenth" ? std::max(floor.height / 10, 1) : floor.height;
  const auto end = WaitClock::now() + std::chrono::seconds(seconds);
  long frames = 0;
  while (WaitClock::now() < end && !floor.closed) {
    Buffer* free = nullptr;
    const bool released = DispatchUntil(display, WaitClock::now() + kAnswerLimit, [&] {
      for (Buffer& buffer : floor.buffers) {
        if (!buffer.busy) free = &buffer;
      }
      return free != nullptr;
    });
    if (!released) return Fail("no buffer was released within 5 s");
    const int top = bandRows == floor.height ? 0 : static_cast<int>(frames % 10) * bandRows;
    const int rows = std::min(bandRows, floor.height - top);
    const std::uint32_t colour = 0x00010307u * static_cast<std::uint32_t>(frames + 1);
    std::fill_n(free->pixels + static_cast<std::size_t>(top) * floor.width,
                static_cast<std::size_t>(rows) * floor.width, colour & 0x00FFFFFFu);
    wl_surface_attach(surface, free->buffer, 0, 0);
    wl_surface_damage_buffer(surface, 0, top, floor.width, rows);
    wl_surface_commit(surface);
    free->busy = true;
    ++frames;
    // The pause, as a frame of the display ends with one, answering the compositor meanwhile.
    const auto resume = WaitClock::now() + std::chrono::milliseconds(pause);
    while (WaitClock::now() < resume) {
      if (WaitOnce(display, -1, resume) == Woken::Failed) return Fail("the compositor went away");
    }
  }
  std::printf("frames %ld of %dx%d, %s, in %d s\n", frames, floor.width, floor.height, part.c_str(),
              seconds);
  wl_display_disconnect(display);
  return 0;
}
