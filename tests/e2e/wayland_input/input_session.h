// The test client's connection to the compositor: a virtual pointer and a virtual keyboard on
// its seat, and the outputs whose logical places make up the layout that absolute pointer
// positions are measured in. Each request is followed by a roundtrip, so when one returns the
// compositor has handled it; every wait has a deadline.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>

#include "us_keymap.h"

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_output;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

// A rectangle of the layout in logical pixels.
struct LayoutBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class InputSession {
 public:
  InputSession() = default;
  InputSession(const InputSession&) = delete;
  InputSession& operator=(const InputSession&) = delete;
  ~InputSession();

  // Each returns why it failed, or an empty text.
  // Connects to the compositor of WAYLAND_DISPLAY and finds the seat, the two device managers and
  // the outputs. With `extent`, the layout is that box instead of the one the outputs make.
  std::string Connect(std::optional<LayoutBox> extent);
  // Adds the pointer and the keyboard (the us layout) and waits until the seat has both.
  std::string AddDevices();
  // The pointer to (x, y) of the layout, clamped to it.
  std::string Move(int x, int y);
  std::string Click(std::uint32_t button);
  std::string Key(const std::string& keysymName);

  wl_display* Display() const { return display_; }

  struct Output {
    std::uint32_t name = 0;
    wl_output* output = nullptr;
    zxdg_output_v1* logical = nullptr;
    LayoutBox box;  // its place in the layout, once xdg-output told it
    bool placed = false;
  };

 private:
  static void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version);
  static void OnGlobalRemove(void* data, wl_registry* registry, std::uint32_t name);
  static void OnCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities);
  void WatchPlace(Output& output);
  std::optional<LayoutBox> Layout() const;
  std::string Settle(const char* what);

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  std::uint32_t capabilities_ = 0;
  zxdg_output_manager_v1* outputManager_ = nullptr;
  zwlr_virtual_pointer_manager_v1* pointerManager_ = nullptr;
  zwp_virtual_keyboard_manager_v1* keyboardManager_ = nullptr;
  zwlr_virtual_pointer_v1* pointer_ = nullptr;
  zwp_virtual_keyboard_v1* keyboard_ = nullptr;
  std::list<Output> outputs_;
  std::optional<LayoutBox> extent_;
  UsKeymap keymap_;
};

// The smallest box holding every placed output; none when no output is placed.
std::optional<LayoutBox> BoxAround(const std::list<InputSession::Output>& outputs);
