// The seat's pointer and keyboard: each event goes to the window whose
// surface it is on, in that window's device pixels; keys through xkbcommon
// into keysyms. The pointer's first place over a surface comes from its
// enter, so "both coordinates changed" counts from there; the cursor is
// hidden over the program's surfaces while the program hides it.
#pragma once

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>

#include "platform/linux/input_routing.h"
#include "platform/wayland/wayland_session.h"

class WaylandInput {
 public:
  explicit WaylandInput(WaylandSession& session);
  WaylandInput(const WaylandInput&) = delete;
  WaylandInput& operator=(const WaylandInput&) = delete;
  ~WaylandInput();

  // Shows or hides the cursor over the surface the pointer is on.
  void ApplyCursor(bool hidden);

 private:
  static const wl_pointer_listener kPointerListener;
  static const wl_keyboard_listener kKeyboardListener;

  void Capabilities(std::uint32_t capabilities);
  void ReleasePointer();
  void ReleaseKeyboard();
  void PointerAt(wl_fixed_t x, wl_fixed_t y);
  void Deliver(wl_surface* surface, InputEvent event);
  void Keymap(std::uint32_t format, int fd, std::uint32_t size);
  void Key(std::uint32_t key);

  WaylandSession& session_;
  wl_pointer* pointer_ = nullptr;
  wl_keyboard* keyboard_ = nullptr;
  wl_surface* pointerOn_ = nullptr;
  wl_surface* keysTo_ = nullptr;
  std::uint32_t enterSerial_ = 0;
  int lastX_ = 0, lastY_ = 0;  // the pointer's last place, where a press happens
  xkb_context* xkb_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* keyState_ = nullptr;
};

// The X button number of an evdev button code (BTN_LEFT 1, BTN_MIDDLE 2,
// BTN_RIGHT 3), as the routing takes them; 0 for the others.
unsigned XButtonOfEvdev(std::uint32_t code);
