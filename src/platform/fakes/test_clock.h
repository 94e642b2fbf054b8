// A clock for tests and the render tool: time moves only when told to, and,
// in real time, the caller waits out every move.
#pragma once

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/clock.h"

class TestClock : public Clock {
 public:
  std::uint64_t NowMicros() override { return micros_; }
  std::uint64_t NowMs() const { return micros_ / 1000; }
  void AdvanceMs(std::uint64_t ms) {
    Wait(ms);
    micros_ += ms * 1000;
  }
  void SetMs(std::uint64_t ms) {
    if (ms * 1000 > micros_) Wait(ms - micros_ / 1000);
    micros_ = ms * 1000;
  }
  void SetRealTime(bool on) { realTime_ = on; }

 private:
  void Wait(std::uint64_t ms) const {
    if (realTime_ && ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

  std::uint64_t micros_ = 0;
  bool realTime_ = false;
};
