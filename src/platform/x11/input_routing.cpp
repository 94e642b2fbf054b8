/*
 * Turns X key and button numbers into the host's own and calls at most one handler for an event. A
 * key goes to the form with its code looked up in a table. A pointer event is aimed at the form
 * until an area is found under it, which then gets it with the position counted from its own
 * corner. The handlers are borrowed.
 */
#include "platform/x11/input_routing.h"

#include "platform/x11/xlib.h"

namespace {

// A run of keysyms, both ends included; firstKey is the code of `first`.
struct KeyRange {
  unsigned long first, last;
  int firstKey;
};

// The keys whose code Windows gives by a fixed table; the rest follow the
// keysym's order within a run of keys.
constexpr KeyRange kKeyRanges[] = {
    {XK_a, XK_z, 'A'},
    {XK_A, XK_Z, 'A'},
    {XK_0, XK_9, '0'},
    {XK_KP_0, XK_KP_9, 0x60},
    {XK_F1, XK_F24, 0x70},
    {XK_Left, XK_Down, 0x25},
    {XK_space, XK_space, 0x20},
    {XK_Return, XK_Return, 0x0D},
    {XK_KP_Enter, XK_KP_Enter, 0x0D},
    {XK_Escape, XK_Escape, 0x1B},
    {XK_Tab, XK_Tab, 0x09},
    {XK_BackSpace, XK_BackSpace, 0x08},
    {XK_Delete, XK_Delete, 0x2E},
    {XK_Insert, XK_Insert, 0x2D},
    {XK_Home, XK_Home, 0x24},
    {XK_End, XK_End, 0x23},
    {XK_Prior, XK_Prior, 0x21},
    {XK_Next, XK_Next, 0x22},
    {XK_Shift_L, XK_Shift_R, 0x10},
    {XK_Control_L, XK_Control_R, 0x11},
    {XK_Alt_L, XK_Alt_R, 0x12},
    {XK_Super_L, XK_Super_R, 0x5B},
};

// Right and bottom edges lie outside, so boxes that touch do not both claim a point.
bool Contains(const Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

int VirtualKeyOfKeysym(unsigned long keysym) {
  for (const KeyRange& range : kKeyRanges) {
    if (keysym >= range.first && keysym <= range.last) {
      // XK_c lies 2 past XK_a, so it gives 'A' + 2, which is 'C'.
      return range.firstKey + static_cast<int>(keysym - range.first);
    }
  }
  return 0;
}

std::optional<MouseButton> MouseButtonOfX(unsigned button) {
  switch (button) {
    case 1:
      return MouseButton::Left;
    case 2:
      return MouseButton::Middle;
    case 3:
      return MouseButton::Right;
    default:
      return std::nullopt;
  }
}

void DeliverInput(const InputEvent& event, WindowEvents* form,
                  const std::vector<InputArea>& areas) {
  if (event.kind == InputEvent::Kind::Key) {
    if (form) form->OnKeyDown(VirtualKeyOfKeysym(event.keysym));
    return;
  }
  WindowEvents* target = form;
  int x = event.x, y = event.y;
  for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
    if (Contains(area->bounds, event.x, event.y)) {
      // An area without a handler still covers the form: the target turns null and nobody hears
      // the event.
      target = area->events;
      x -= area->bounds.left;
      y -= area->bounds.top;
      break;
    }
  }
  if (!target) return;
  if (event.kind == InputEvent::Kind::Move) {
    target->OnMouseMove(x, y);
  } else if (const std::optional<MouseButton> button = MouseButtonOfX(event.button)) {
    target->OnMouseDown(*button, x, y);
  }
}
