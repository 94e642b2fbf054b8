/*
 * Drives a virtual pointer and keyboard over one Wayland connection. Connect must come first: its
 * roundtrips run the registry listener, which binds the seat, managers and outputs. AddDevices
 * then creates the devices and waits for the seat's capabilities, after which Move, Click and Key
 * may send. Those three end in Settle, whose roundtrip flushes the requests and waits for the
 * compositor. The listeners change the members only while events are dispatched, so no locking is
 * involved.
 */
#include "input_session.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "display_wait.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

namespace {

// The error texts spell these limits out as 2 s and 5 s, so they have to change together.
constexpr std::chrono::milliseconds kAnswerLimit{2000};
constexpr std::chrono::milliseconds kDevicesLimit{5000};
constexpr std::uint32_t kBothDevices = WL_SEAT_CAPABILITY_POINTER | WL_SEAT_CAPABILITY_KEYBOARD;

// Binds the lower of the two versions: asking for more than the compositor offers is a protocol
// error that ends the connection, and a higher one than wanted could bring events the listeners
// here have no entry for.
template <typename Interface>
Interface* Bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
                std::uint32_t offered, std::uint32_t wanted) {
  return static_cast<Interface*>(
      wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

// The requests' timestamps: milliseconds of one clock, as every request of a device must share.
std::uint32_t Now() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// libwayland aborts on an event whose listener entry is null, so the events not needed get empty
// handlers.
void Ignore(void*, zxdg_output_v1*) {}
void IgnoreText(void*, zxdg_output_v1*, const char*) {}
void IgnoreName(void*, wl_seat*, const char*) {}

// A memory file holding the text and its terminating zero, as a keymap request wants it.
int MemoryFileOf(const std::string& text) {
  const int fd = memfd_create("wl-test-input-keymap", MFD_CLOEXEC);
  if (fd < 0) return -1;
  const char* bytes = text.c_str();
  std::size_t left = text.size() + 1;
  while (left > 0) {
    // A write may take only part of the bytes, so the loop goes on from where it stopped.
    const ssize_t written = write(fd, bytes, left);
    if (written <= 0) {
      close(fd);
      return -1;
    }
    bytes += written;
    left -= static_cast<std::size_t>(written);
  }
  return fd;
}

}  // namespace

// Outputs of 1920x1080 at (0, 0) and 1280x1024 at (1920, 0) give a box of 3200x1080 at (0, 0).
std::optional<LayoutBox> BoxAround(const std::list<InputSession::Output>& outputs) {
  std::optional<LayoutBox> around;
  for (const auto& output : outputs) {
    if (!output.placed) continue;
    const LayoutBox& box = output.box;
    if (!around) {
      around = box;
      continue;
    }
    // The far edges are worked out before x and y move, since the old width and height count from
    // the old corner.
    const int right = std::max(around->x + around->width, box.x + box.width);
    const int bottom = std::max(around->y + around->height, box.y + box.height);
    around->x = std::min(around->x, box.x);
    around->y = std::min(around->y, box.y);
    around->width = right - around->x;
    around->height = bottom - around->y;
  }
  return around;
}

InputSession::~InputSession() {
  if (!display_) return;
  // The devices leave the seat before the connection closes, as a well-behaved client's do.
  if (pointer_) zwlr_virtual_pointer_v1_destroy(pointer_);
  if (keyboard_) zwp_virtual_keyboard_v1_destroy(keyboard_);
  // Sends the destroy requests and waits for them to be handled. The result does not matter, as
  // the connection closes either way.
  RoundtripWithin(display_, kAnswerLimit);
  wl_display_disconnect(display_);
}

// A failure after connecting leaves display_ set, and the destructor closes it.
std::string InputSession::Connect(std::optional<LayoutBox> extent) {
  extent_ = extent;
  display_ = wl_display_connect(nullptr);
  if (!display_) return "no compositor to connect to (WAYLAND_DISPLAY, XDG_RUNTIME_DIR)";
  static constexpr wl_registry_listener kRegistry = {OnGlobal, OnGlobalRemove};
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &kRegistry, this);
  // The second roundtrip brings the outputs' places, asked for when the first listed them.
  if (!RoundtripWithin(display_, kAnswerLimit) || !RoundtripWithin(display_, kAnswerLimit)) {
    return "the compositor did not answer within 2 s";
  }
  if (!seat_) return "the compositor offers no seat";
  if (!pointerManager_) return "the compositor offers no zwlr_virtual_pointer_manager_v1";
  if (!keyboardManager_) return "the compositor offers no zwp_virtual_keyboard_manager_v1";
  if (!extent_ && !outputManager_) return "no zxdg_output_manager_v1: give --extent";
  return {};
}

void InputSession::OnGlobal(void* data, wl_registry* registry, std::uint32_t name,
                            const char* interface, std::uint32_t version) {
  auto* self = static_cast<InputSession*>(data);
  const std::string_view offered = interface;
  // Only the first seat is taken; a further one matches no other branch and is passed over.
  if (offered == wl_seat_interface.name && !self->seat_) {
    static constexpr wl_seat_listener kSeat = {OnCapabilities, IgnoreName};
    self->seat_ = Bind<wl_seat>(registry, name, &wl_seat_interface, version, 2);
    wl_seat_add_listener(self->seat_, &kSeat, self);
  } else if (offered == zwlr_virtual_pointer_manager_v1_interface.name) {
    self->pointerManager_ = Bind<zwlr_virtual_pointer_manager_v1>(
        registry, name, &zwlr_virtual_pointer_manager_v1_interface, version, 1);
  } else if (offered == zwp_virtual_keyboard_manager_v1_interface.name) {
    self->keyboardManager_ = Bind<zwp_virtual_keyboard_manager_v1>(
        registry, name, &zwp_virtual_keyboard_manager_v1_interface, version, 1);
  } else if (offered == zxdg_output_manager_v1_interface.name) {
    self->outputManager_ =
        Bind<zxdg_output_manager_v1>(registry, name, &zxdg_output_manager_v1_interface, version, 3);
    // Globals come in any order. Outputs listed before the manager get their place watched here,
    // later ones in the branch below.
    for (auto& output : self->outputs_) self->WatchPlace(output);
  } else if (offered == wl_output_interface.name) {
    // The list keeps each Output at a fixed address, which matters because WatchPlace hands that
    // address to the listener; a vector would move them as it grows.
    Output& output = self->outputs_.emplace_back();
    output.name = name;
    output.output = Bind<wl_output>(registry, name, &wl_output_interface, version, 3);
    self->WatchPlace(output);
  }
}

// Called for globals of every kind; a name that belongs to no output removes nothing.
void InputSession::OnGlobalRemove(void* data, wl_registry*, std::uint32_t name) {
  auto* self = static_cast<InputSession*>(data);
  self->outputs_.remove_if([name](Output& output) {
    if (output.name != name) return false;
    if (output.logical) zxdg_output_v1_destroy(output.logical);
    wl_output_destroy(output.output);
    return true;
  });
}

void InputSession::OnCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
  static_cast<InputSession*>(data)->capabilities_ = capabilities;
}

// Does nothing while the manager is unbound or when the output is already watched, so both callers
// may call it freely.
void InputSession::WatchPlace(Output& output) {
  if (!outputManager_ || output.logical) return;
  static constexpr zxdg_output_v1_listener kPlace = {
      [](void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
        auto* output = static_cast<Output*>(data);
        output->box.x = x;
        output->box.y = y;
      },
      [](void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
        auto* output = static_cast<Output*>(data);
        output->box.width = width;
        output->box.height = height;
        // Until its size has come, BoxAround leaves the output out of the layout.
        output->placed = true;
      },
      Ignore, IgnoreText, IgnoreText};
  output.logical = zxdg_output_manager_v1_get_xdg_output(outputManager_, output.output);
  zxdg_output_v1_add_listener(output.logical, &kPlace, &output);
}

std::string InputSession::AddDevices() {
  if (!keymap_.Valid()) return "xkbcommon could not compile the us layout";
  const int keymapFile = MemoryFileOf(keymap_.Text());
  if (keymapFile < 0) return std::string("no memory file for the keymap: ") + std::strerror(errno);
  pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointerManager_, seat_);
  keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboardManager_, seat_);
  // The size counts the terminating zero that MemoryFileOf wrote.
  zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, keymapFile,
                                 static_cast<std::uint32_t>(keymap_.Text().size() + 1));
  // The request holds a copy of the descriptor until it is sent.
  close(keymapFile);
  // OnCapabilities replaces the whole mask during this dispatch, so the test asks for both bits at
  // once.
  const bool both = DispatchUntil(display_, WaitClock::now() + kDevicesLimit, [this] {
    return (capabilities_ & kBothDevices) == kBothDevices;
  });
  if (!both) return "the seat did not list a pointer and a keyboard within 5 s";
  return {};
}

// A given extent wins. Otherwise the box is made anew at each call, so outputs added, moved or
// removed since the last one count.
std::optional<LayoutBox> InputSession::Layout() const {
  return extent_ ? extent_ : BoxAround(outputs_);
}

std::string InputSession::Move(int x, int y) {
  const std::optional<LayoutBox> layout = Layout();
  if (!layout || layout->width <= 0 || layout->height <= 0) return "no output to move over";
  // The request takes unsigned offsets from the layout's corner. With a layout starting at x =
  // -1920 and 3200 wide, x = 0 becomes 1920, and x = 2000 becomes 3920, clamped to 3200.
  const auto along = [](int position, int start, int extent) {
    return static_cast<std::uint32_t>(std::clamp(position - start, 0, extent));
  };
  zwlr_virtual_pointer_v1_motion_absolute(
      pointer_, Now(), along(x, layout->x, layout->width), along(y, layout->y, layout->height),
      static_cast<std::uint32_t>(layout->width), static_cast<std::uint32_t>(layout->height));
  zwlr_virtual_pointer_v1_frame(pointer_);
  return Settle("move");
}

std::string InputSession::Click(std::uint32_t button) {
  // Press and release each get their own frame, so they stay two separate pointer events.
  for (const auto state : {WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED}) {
    zwlr_virtual_pointer_v1_button(pointer_, Now(), button, state);
    zwlr_virtual_pointer_v1_frame(pointer_);
  }
  return Settle("click");
}

std::string InputSession::Key(const std::string& keysymName) {
  const std::optional<KeyStroke> stroke = keymap_.StrokeFor(keysymName);
  if (!stroke) return "no key of the us layout types \"" + keysymName + "\"";
  // A virtual keyboard's client reports the modifier state itself: for "A" the Shift mask goes out
  // before the press and is cleared after the release, or it would hold for later keys.
  if (stroke->modifiers) zwp_virtual_keyboard_v1_modifiers(keyboard_, stroke->modifiers, 0, 0, 0);
  for (const auto state : {WL_KEYBOARD_KEY_STATE_PRESSED, WL_KEYBOARD_KEY_STATE_RELEASED}) {
    zwp_virtual_keyboard_v1_key(keyboard_, Now(), stroke->evdevCode, state);
  }
  if (stroke->modifiers) zwp_virtual_keyboard_v1_modifiers(keyboard_, 0, 0, 0, 0);
  return Settle("key");
}

// A broken connection gives the same text as a timeout, since RoundtripWithin does not tell them
// apart.
std::string InputSession::Settle(const char* what) {
  if (RoundtripWithin(display_, kAnswerLimit)) return {};
  return std::string("the compositor did not take the ") + what + " within 2 s";
}
