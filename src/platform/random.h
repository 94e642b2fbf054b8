// The uniform random generator that the effects and shuffles draw from.
#pragma once

class Random {
 public:
  virtual ~Random() = default;
  // Mixes the clock into the generator; never restarts a sequence.
  virtual void Reseed() = 0;
  // The next uniform single-precision real in [0, 1): 24 random bits / 2^24.
  virtual float Draw() = 0;
};
