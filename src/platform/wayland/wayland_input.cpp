/*
 * Turns the seat's pointer and keyboard events into InputEvents and hands each to the window the
 * session finds for the focused surface. The seat's capabilities decide which device objects
 * exist. Their static listener tables get the WaylandInput back through the data pointer. Enter
 * and leave keep the surface in focus, which the events between them rely on, since those name no
 * surface. A keymap has to arrive before modifiers or keysyms mean anything: Keymap builds the xkb
 * state, the modifiers event updates it and Key reads it.
 */
#include "platform/wayland/wayland_input.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>

#include "platform/wayland/wayland_globals.h"
#include "platform/wayland/wayland_window.h"

namespace {

constexpr std::uint32_t kBtnLeft = 0x110, kBtnRight = 0x111, kBtnMiddle = 0x112;
// wl_keyboard's key codes are evdev's; xkbcommon's are X's, 8 more.
constexpr std::uint32_t kEvdevToXkb = 8;

WaylandInput* Self(void* data) { return static_cast<WaylandInput*>(data); }

}  // namespace

unsigned XButtonOfEvdev(std::uint32_t code) {
  // The two numberings differ in order, so no subtraction would do: 0x111 gives 3 and 0x112 gives
  // 2. A press of another button is still delivered, as button 0.
  switch (code) {
    case kBtnLeft:
      return 1;
    case kBtnMiddle:
      return 2;
    case kBtnRight:
      return 3;
    default:
      return 0;
  }
}

// libwayland keeps a pointer to this table, so it must outlive the proxy. It also aborts on an
// event whose handler is null, which is why ignored events have empty handlers.
const wl_pointer_listener WaylandInput::kPointerListener = {
    .enter =
        [](void* data, wl_pointer*, std::uint32_t serial, wl_surface* surface, wl_fixed_t x,
           wl_fixed_t y) {
          WaylandInput* self = Self(data);
          // Surface and serial are stored first, because ApplyCursor and PointerAt below read
          // them.
          self->pointerOn_ = surface;
          self->enterSerial_ = serial;
          // The cursor image is undefined after each enter, so hiding has to be asked for again
          // every time.
          self->ApplyCursor(self->session_.CursorHidden());
          self->PointerAt(x, y);
        },
    .leave = [](void* data, wl_pointer*, std::uint32_t,
                wl_surface*) { Self(data)->pointerOn_ = nullptr; },
    .motion = [](void* data, wl_pointer*, std::uint32_t, wl_fixed_t x,
                 wl_fixed_t y) { Self(data)->PointerAt(x, y); },
    .button =
        [](void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t button,
           std::uint32_t state) {
          // Releases are dropped; a click counts when the button goes down.
          if (state != WL_POINTER_BUTTON_STATE_PRESSED) return;
          InputEvent press{InputEvent::Kind::Press};
          press.button = XButtonOfEvdev(button);
          Self(data)->Deliver(Self(data)->pointerOn_, press);
        },
    .axis = [](void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {},
    .frame = [](void*, wl_pointer*) {},
    .axis_source = [](void*, wl_pointer*, std::uint32_t) {},
    .axis_stop = [](void*, wl_pointer*, std::uint32_t, std::uint32_t) {},
    .axis_discrete = [](void*, wl_pointer*, std::uint32_t, int) {},
    .axis_value120 = [](void*, wl_pointer*, std::uint32_t, int) {},
};

const wl_keyboard_listener WaylandInput::kKeyboardListener = {
    .keymap = [](void* data, wl_keyboard*, std::uint32_t format, int fd,
                 std::uint32_t size) { Self(data)->Keymap(format, fd, size); },
    .enter = [](void* data, wl_keyboard*, std::uint32_t, wl_surface* surface,
                wl_array*) { Self(data)->keysTo_ = surface; },
    .leave = [](void* data, wl_keyboard*, std::uint32_t,
                wl_surface*) { Self(data)->keysTo_ = nullptr; },
    .key =
        [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t key,
           std::uint32_t state) {
          // Repeating a held key is left to the client and repeat_info is ignored, so holding a
          // key gives one event.
          if (state == WL_KEYBOARD_KEY_STATE_PRESSED) Self(data)->Key(key);
        },
    .modifiers =
        [](void* data, wl_keyboard*, std::uint32_t, std::uint32_t depressed, std::uint32_t latched,
           std::uint32_t locked, std::uint32_t group) {
          // Without a keymap there is no state to update. The group goes in as the locked layout,
          // the last argument.
          if (xkb_state* state = Self(data)->keyState_)
            xkb_state_update_mask(state, depressed, latched, locked, 0, 0, group);
        },
    .repeat_info = [](void*, wl_keyboard*, int, int) {},
};

WaylandInput::WaylandInput(WaylandSession& session)
    : session_(session), xkb_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {
  WaylandGlobals& globals = session_.Globals();
  if (!globals.seat) return;
  globals.onSeatCapabilities = [this](std::uint32_t capabilities) { Capabilities(capabilities); };
  // The callback hears only later changes, so the capabilities already told are applied here.
  Capabilities(globals.seatCapabilities);
}

WaylandInput::~WaylandInput() {
  // The callback holds this object's address, so it goes before anything is torn down.
  session_.Globals().onSeatCapabilities = nullptr;
  if (pointer_) ReleasePointer();
  if (keyboard_) ReleaseKeyboard();
  if (keyState_) xkb_state_unref(keyState_);
  if (keymap_) xkb_keymap_unref(keymap_);
  if (xkb_) xkb_context_unref(xkb_);
}

// Devices come and go (a virtual keyboard lives as long as its client): a
// capability that goes takes its object with it, one that comes gets a new one.
void WaylandInput::Capabilities(std::uint32_t capabilities) {
  // The seat is not null here: the constructor returns before its first call, and before setting
  // the callback, when there is none. Repeating the same capabilities changes nothing.
  wl_seat* seat = session_.Globals().seat;
  const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
  const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
  if (pointer && !pointer_) {
    pointer_ = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(pointer_, &kPointerListener, this);
  } else if (!pointer && pointer_) {
    ReleasePointer();
  }
  if (keyboard && !keyboard_) {
    keyboard_ = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(keyboard_, &kKeyboardListener, this);
  } else if (!keyboard && keyboard_) {
    ReleaseKeyboard();
  }
}

void WaylandInput::ReleasePointer() {
  // The release request exists only from a certain version of the interface; for an older object
  // only the client's proxy can be destroyed.
  if (wl_pointer_get_version(pointer_) >= WL_POINTER_RELEASE_SINCE_VERSION) {
    wl_pointer_release(pointer_);
  } else {
    wl_pointer_destroy(pointer_);
  }
  pointer_ = nullptr;
  // No leave will arrive through a released pointer, so its focus is cleared by hand.
  pointerOn_ = nullptr;
}

void WaylandInput::ReleaseKeyboard() {
  if (wl_keyboard_get_version(keyboard_) >= WL_KEYBOARD_RELEASE_SINCE_VERSION) {
    wl_keyboard_release(keyboard_);
  } else {
    wl_keyboard_destroy(keyboard_);
  }
  keyboard_ = nullptr;
  keysTo_ = nullptr;
}

// No surface is no cursor; a shown one is left as the compositor has it.
void WaylandInput::ApplyCursor(bool hidden) {
  // The request needs the serial of an enter. A hide asked for while the pointer is elsewhere
  // takes effect at the next enter, which asks CursorHidden.
  if (pointer_ && pointerOn_ && hidden)
    wl_pointer_set_cursor(pointer_, enterSerial_, nullptr, 0, 0);
}

void WaylandInput::PointerAt(wl_fixed_t x, wl_fixed_t y) {
  InputEvent move{InputEvent::Kind::Move};
  const WaylandWindow* window = session_.WindowOf(pointerOn_);
  const double factor = window ? window->Factor() : 1.0;
  // Surface coordinates are logical, and the factor makes them device pixels: 100.5 at factor 1.5
  // is 150.75, so 150. floor also keeps a place just left of the surface negative: -0.25 gives -1,
  // where a plain cast would give 0.
  move.x = static_cast<int>(std::floor(wl_fixed_to_double(x) * factor));
  move.y = static_cast<int>(std::floor(wl_fixed_to_double(y) * factor));
  lastX_ = move.x;
  lastY_ = move.y;
  Deliver(pointerOn_, move);
}

void WaylandInput::Deliver(wl_surface* surface, InputEvent event) {
  // Wayland's button event carries no place, so a press takes that of the last enter or motion.
  if (event.kind == InputEvent::Kind::Press) {
    event.x = lastX_;
    event.y = lastY_;
  }
  // With no surface in focus, or one that belongs to no open window, the event is dropped.
  // Handling it may close the window, so the pointer is not used afterwards.
  if (WaylandWindow* window = session_.WindowOf(surface)) window->HandleInput(event);
}

void WaylandInput::Keymap(std::uint32_t format, int fd, std::uint32_t size) {
  void* text = format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1
                   ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0)
                   : MAP_FAILED;
  // The descriptor is ours to close whatever the format, and the mapping outlives it.
  close(fd);
  if (text == MAP_FAILED) return;
  // The size counts the closing NUL, which is not part of the text. A size of 0 never gets here,
  // as mmap refuses it.
  xkb_keymap* keymap =
      xkb_keymap_new_from_buffer(xkb_, static_cast<const char*>(text), size - 1,
                                 XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  // A keymap that does not compile leaves the former one in use.
  if (!keymap) return;
  if (keyState_) xkb_state_unref(keyState_);
  if (keymap_) xkb_keymap_unref(keymap_);
  keymap_ = keymap;
  keyState_ = xkb_state_new(keymap_);
}

// Without a keymap a key still ends the display: it reaches the form as no known key.
void WaylandInput::Key(std::uint32_t key) {
  InputEvent event{InputEvent::Kind::Key};
  // Evdev's 16 (Q) is looked up as 24. The result is also 0 when the key yields no keysym or
  // several.
  event.keysym = keyState_ ? xkb_state_key_get_one_sym(keyState_, key + kEvdevToXkb) : 0;
  Deliver(keysTo_, event);
}
