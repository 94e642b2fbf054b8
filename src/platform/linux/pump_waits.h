// The waits of a Linux host's one-thread event pump: a pause, or serving
// until something holds, with events and due timers run all the while and the
// wait for events cut at the next timer's deadline.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/linux/deadline_timers.h"

class PumpWaits {
 public:
  // pump: runs the pending events and the due timers; wait: blocks until
  // events arrive or timeoutMs milliseconds pass (for ever when negative).
  PumpWaits(Clock& clock, DeadlineTimers& timers, std::function<void()> pump,
            std::function<void(int timeoutMs)> wait)
      : clock_(clock), timers_(timers), pump_(std::move(pump)), wait_(std::move(wait)) {}

  // Waits ms milliseconds (none when ms <= 0); input ends a long one at once
  // when a handler it runs ends the program.
  void Sleep(int ms);
  // Serves until done() holds or ms milliseconds pass (for ever when
  // negative); whether done() held.
  bool ServeUntil(const std::function<bool()>& done, int ms = -1);

 private:
  // Waits for events up to the deadline (none: for ever) or the next timer's, whichever is first.
  void WaitUntil(std::optional<std::uint64_t> deadlineMicros);

  Clock& clock_;
  DeadlineTimers& timers_;
  std::function<void()> pump_;
  std::function<void(int)> wait_;
};
