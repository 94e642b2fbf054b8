// A clock for tests and the render tool: time moves only when told to.
#pragma once

#include <cstdint>

#include "platform/clock.h"

class TestClock : public Clock {
 public:
  std::uint64_t NowMicros() override { return micros_; }
  std::uint64_t NowMs() const { return micros_ / 1000; }
  void AdvanceMs(std::uint64_t ms) { micros_ += ms * 1000; }
  void SetMs(std::uint64_t ms) { micros_ = ms * 1000; }

 private:
  std::uint64_t micros_ = 0;
};
