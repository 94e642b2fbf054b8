/*
 * Turns window system input into calls on the form's or a picture box's handler. Keys go straight
 * to the form with their code looked up in a table of ranges. Pointer events search the boxes from
 * the last to the first, and the one hit gets the position relative to its own corner.
 */
#include "platform/linux/input_routing.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace {

// A run of keysyms, both ends included, whose codes count up from firstKey.
struct KeyRange {
  unsigned long first, last;
  int firstKey;
};

// The keys whose code Windows gives by a fixed table; the rest follow the
// keysym's order within a run of keys.
constexpr KeyRange kKeyRanges[] = {
    {XKB_KEY_a, XKB_KEY_z, 'A'},
    {XKB_KEY_A, XKB_KEY_Z, 'A'},
    {XKB_KEY_0, XKB_KEY_9, '0'},
    {XKB_KEY_KP_0, XKB_KEY_KP_9, 0x60},
    {XKB_KEY_F1, XKB_KEY_F24, 0x70},
    {XKB_KEY_Left, XKB_KEY_Down, 0x25},
    {XKB_KEY_space, XKB_KEY_space, 0x20},
    {XKB_KEY_Return, XKB_KEY_Return, 0x0D},
    {XKB_KEY_KP_Enter, XKB_KEY_KP_Enter, 0x0D},
    {XKB_KEY_Escape, XKB_KEY_Escape, 0x1B},
    {XKB_KEY_Tab, XKB_KEY_Tab, 0x09},
    {XKB_KEY_BackSpace, XKB_KEY_BackSpace, 0x08},
    {XKB_KEY_Delete, XKB_KEY_Delete, 0x2E},
    {XKB_KEY_Insert, XKB_KEY_Insert, 0x2D},
    {XKB_KEY_Home, XKB_KEY_Home, 0x24},
    {XKB_KEY_End, XKB_KEY_End, 0x23},
    {XKB_KEY_Prior, XKB_KEY_Prior, 0x21},
    {XKB_KEY_Next, XKB_KEY_Next, 0x22},
    {XKB_KEY_Shift_L, XKB_KEY_Shift_R, 0x10},
    {XKB_KEY_Control_L, XKB_KEY_Control_R, 0x11},
    {XKB_KEY_Alt_L, XKB_KEY_Alt_R, 0x12},
    {XKB_KEY_Super_L, XKB_KEY_Super_R, 0x5B},
};

// The right and bottom edges are outside, so boxes side by side never share a pixel.
bool Contains(const Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

int VirtualKeyOfKeysym(unsigned long keysym) {
  for (const KeyRange& range : kKeyRanges) {
    if (keysym >= range.first && keysym <= range.last) {
      // XKB_KEY_Up comes one after XKB_KEY_Left, so it gives 0x25 + 1 = 0x26.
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
    // A key the table lacks still reaches the form, with code 0.
    if (form) form->OnKeyDown(VirtualKeyOfKeysym(event.keysym));
    return;
  }
  WindowEvents* target = form;
  int x = event.x, y = event.y;
  for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
    if (Contains(area->bounds, event.x, event.y)) {
      // A box without a handler still takes the event: target becomes null and the form hears
      // nothing.
      target = area->events;
      // With the box's left at 40, a press at 55 arrives as 15.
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
