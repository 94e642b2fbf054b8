// A random generator for tests: hands out queued values first, then the
// draws of a fixed-seed generator. Reseeds are counted and change nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/pcg32.h"
#include "platform/random.h"

class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : gen_(seed) {}
  void Queue(std::initializer_list<float> values) { queued_.insert(queued_.end(), values); }
  void Queue(float value) { queued_.push_back(value); }
  void Reseed() override { ++reseeds_; }
  float Draw() override {
    ++draws_;
    if (queued_.empty()) return gen_.NextUnit();
    const float v = queued_.front();
    queued_.pop_front();
    return v;
  }
  int Reseeds() const { return reseeds_; }
  int Draws() const { return draws_; }
  bool QueueEmpty() const { return queued_.empty(); }

 private:
  Pcg32 gen_;
  std::deque<float> queued_;
  int reseeds_ = 0, draws_ = 0;
};
