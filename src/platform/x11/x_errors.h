// X protocol errors: Xlib's default handler ends the program on any error, so
// the host installs one that only remembers it. A window of another program
// may vanish at any time; a drawing into it then fails quietly.
#pragma once

#include "platform/x11/xlib.h"

void InstallQuietErrorHandler();

// Counts the errors of the requests made while it lives, once synced.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display);
  // Waits for the server's answers; true when one of them was an error.
  bool Failed();

 private:
  Display* display_;
  unsigned long errorsBefore_;
};
