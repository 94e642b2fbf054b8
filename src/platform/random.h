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

// A choice among n (n >= 1): Int(n x u), in double precision so that it never
// reaches n however close u is to 1.
inline int ChoiceAmong(int n, float u) {
  const int k = static_cast<int>(static_cast<double>(u) * n);
  return k < n ? k : n - 1;
}
