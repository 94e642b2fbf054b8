// Helpers for raster tests: filling a surface from a function of (x, y),
// reading pixels back, and an FNV-1a hash that locks a representative run.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/raster/surface.h"

// A surface of the given size, cleared to black.
struct SizedSurface : Surface {
  SizedSurface(int w, int h, std::string name = {}) : Surface(std::move(name)) { Resize(w, h); }
};

template <typename F>
void FillWith(Surface& s, F pixelAt) {
  Pixel* pixels = s.WritablePixels();
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) pixels[y * s.Width() + x] = pixelAt(x, y);
  }
}

inline std::vector<Pixel> PixelsOf(const Surface& s) {
  return {s.Pixels(), s.Pixels() + static_cast<std::size_t>(s.Width()) * s.Height()};
}

// FNV-1a over the size and the pixels' bytes.
inline std::uint32_t Fnv1a(const Surface& s) {
  std::uint32_t h = 2166136261u;
  const auto add = [&h](std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
      h ^= (word >> (8 * i)) & 0xFFu;
      h *= 16777619u;
    }
  };
  add(static_cast<std::uint32_t>(s.Width()));
  add(static_cast<std::uint32_t>(s.Height()));
  for (Pixel p : PixelsOf(s)) add(p);
  return h;
}

// Passes when the surface hashes to `locked`; otherwise prints the new hash,
// so updating a locked value is a conscious act.
inline ::testing::AssertionResult HashIs(const Surface& s, std::uint32_t locked) {
  const std::uint32_t h = Fnv1a(s);
  if (h == locked) return ::testing::AssertionSuccess();
  std::ostringstream text;
  text << std::hex << std::setfill('0') << "hash is 0x" << std::setw(8) << h << ", locked 0x"
       << std::setw(8) << locked;
  return ::testing::AssertionFailure() << text.str();
}

// A small deterministic generator owned by the tests (PCG-style LCG step).
class TestRandom {
 public:
  explicit TestRandom(std::uint64_t seed) : state_(seed) {}
  std::uint32_t Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint64_t state_;
};
