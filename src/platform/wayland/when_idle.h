// -when-idle: the display shown each time the seat has been idle, until a
// termination signal or the compositor's end stops the watching.
#pragma once

#include <functional>

#include "platform/wayland/idle_watch.h"

// Waits for idleness, shows the display in a forked child that runs
// `showDisplay` and ends with the status it gives (or ends the process
// itself), then waits until the user is back, and again. A termination signal,
// a byte in `signals`, ends the display and then this process by that
// signal. Returns 1, the reason on stderr, when the compositor went away, or
// the failure status of a display that could not start.
int ServeWhenIdle(IdleWatch& watch, int signals, const std::function<int()>& showDisplay);
