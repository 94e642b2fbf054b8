// The program's random generator: every reseed mixes the clock into a running
// PCG32, so reseeding before each draw still gives fresh, uniform values.
#pragma once

#include "platform/clock.h"
#include "platform/pcg32.h"
#include "platform/random.h"

class ClockRandom : public Random {
 public:
  explicit ClockRandom(Clock& clock) : clock_(clock), gen_(clock.NowMicros()) {}
  void Reseed() override { gen_.Mix(clock_.NowMicros()); }
  float Draw() override { return gen_.NextUnit(); }

 private:
  Clock& clock_;
  Pcg32 gen_;
};
