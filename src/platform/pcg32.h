// PCG32 (XSH RR): a small, fixed generator, so a seed gives the same draws on
// every compiler and platform.
#pragma once

#include <cstdint>

class Pcg32 {
 public:
  explicit Pcg32(std::uint64_t seed = 0x853C49E6748FEA9Bull) { Seed(seed); }

  void Seed(std::uint64_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
  }
  // Stirs extra entropy into the running state without restarting the sequence.
  void Mix(std::uint64_t entropy) {
    state_ ^= SplitMix(entropy);
    Next();
  }
  std::uint32_t Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
  // 24 random bits / 2^24: uniform in [0, 1), never 1.
  float NextUnit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

 private:
  static std::uint64_t SplitMix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  static constexpr std::uint64_t kIncrement = 1442695040888963407ull;
  std::uint64_t state_ = 0;
};
