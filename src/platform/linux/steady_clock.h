// The host's clock: the system's monotonic time.
#pragma once

#include <chrono>

#include "platform/clock.h"

// Counts microseconds from steady_clock's own epoch, so only differences between readings mean
// anything; setting the wall clock does not shift them.
class SteadyClock final : public Clock {
 public:
  std::uint64_t NowMicros() override {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
  }
};
