// Pointer and key input of one window, taken apart from the window system's events:
// which handler hears it, in whose pixels, and the Windows key code it gets,
// so the forms' handlers see what they see on Windows.
#pragma once

#include <optional>
#include <vector>

#include "platform/host.h"

struct InputEvent {
  enum class Kind {
    Press,  // a button
    Move,   // a movement, or the pointer coming over the window (as Windows reports it)
    Key,
  };
  Kind kind = Kind::Move;
  int x = 0, y = 0;          // window pixels
  unsigned button = 0;       // X button number of a press
  unsigned long keysym = 0;  // keysym of a key (X and xkbcommon number them alike)
};

// A picture box of the window: where it lies in the window's pixels and who hears it.
struct InputArea {
  Rect bounds;
  WindowEvents* events = nullptr;
};

// The Windows virtual-key code of an X keysym (letters as capitals); 0 for a
// key Windows would not report.
int VirtualKeyOfKeysym(unsigned long keysym);
// The button of an X button number; none for the wheel and the extra buttons,
// whose presses Windows does not report as button presses.
std::optional<MouseButton> MouseButtonOfX(unsigned button);

// Hands the event to its handler: keys to the form, which sees every key;
// pointer events to the box lying on top at the point (the box made last),
// in its pixels, else to the form.
void DeliverInput(const InputEvent& event, WindowEvents* form, const std::vector<InputArea>& areas);
