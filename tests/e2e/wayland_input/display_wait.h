// Waiting on a Wayland connection with a deadline: the checks' own clients never hang on a
// compositor that stalls or has gone away.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

struct wl_display;

using WaitClock = std::chrono::steady_clock;

// What ended one wait.
enum class Woken { Events, Other, Deadline, Failed };

// Sends what is queued and waits for the compositor's events, for `other` (a descriptor to read,
// or -1) to become readable, or for the deadline (none: no limit); the events that arrived are
// dispatched. Failed when the connection broke.
Woken WaitOnce(wl_display* display, int other, std::optional<WaitClock::time_point> deadline);

// Dispatches the compositor's events until `done` holds; false when the deadline passes first or
// the connection breaks.
bool DispatchUntil(wl_display* display, WaitClock::time_point deadline,
                   const std::function<bool()>& done);

// True once the compositor has handled every request sent before it, within `limit`.
bool RoundtripWithin(wl_display* display, std::chrono::milliseconds limit);
