// The time of day as the random generator's reseed sees it.
#pragma once

#include <cstdint>

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds from an arbitrary start; never goes backwards.
  virtual std::uint64_t NowMicros() = 0;
};
