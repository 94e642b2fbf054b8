// The clock over the performance counter.
#pragma once

#include <cstdint>

#include "platform/clock.h"

class Win32Clock final : public Clock {
 public:
  Win32Clock();
  std::uint64_t NowMicros() override;

 private:
  std::uint64_t frequency_;
};
