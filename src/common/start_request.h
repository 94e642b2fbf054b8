// How the program was asked to start: decided by each platform's composition
// root from its own arguments, and read by start-up and the display.
#pragma once

#include "platform/host.h"

enum class StartMode {
  Preview,   // "P": a still picture inside the host window
  Settings,  // "C": the settings dialog
  Run,       // "S" or no switch: the full-screen display
  None,      // any other switch: no window
};

// By default the start a screen saver system makes: "/s".
struct StartRequest {
  StartMode mode = StartMode::Run;
  // The preview's host window; 0 when there is none.
  NativeHandle previewHost = 0;
  // The mode was named ("/s"), not taken for the missing switch; the display
  // hides the pointer only then.
  bool switchGiven = true;
  // Started with no arguments at all: movement does not end the display.
  bool commandLineEmpty = false;
};

// The run a screen saver system starts: Windows' "/s", and every start of
// the X11 program by XScreenSaver.
inline constexpr StartRequest SaverSystemRun{};
