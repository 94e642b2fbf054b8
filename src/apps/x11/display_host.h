// The host a display runs in, as pikrim's options choose it: Wayland's or
// X11's, over the whole screen, in a given window or an ordinary one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "startup/saver_options.h"

// Null, with the error, when the host cannot be opened. For -window on X11
// this process keeps the window and returns only in the forked child that
// draws into it (the options then give that window).
std::unique_ptr<Host> OpenDisplayHost(SaverOptions& options,
                                      const std::vector<std::string>& commandLine,
                                      std::string& error);
