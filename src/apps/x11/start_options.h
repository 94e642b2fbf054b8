// The few options that say where pikrim draws.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct StartOptions {
  bool help = false;
  bool root = false;                    // -root: the root window, or XSCREENSAVER_WINDOW's
  std::optional<unsigned long> window;  // -window-id, or XSCREENSAVER_WINDOW
};

// Reads the arguments (without the program's name) and XSCREENSAVER_WINDOW
// (null when unset). Every option also with two dashes. A bad argument
// gives a one-line message in `error`.
std::optional<StartOptions> ReadStartOptions(const std::vector<std::string>& args,
                                             const char* screensaverWindow, std::string& error);

// The text of --help.
std::string HelpText();
