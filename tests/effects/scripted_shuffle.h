// Forcing a shuffle's result in effect tests.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/fakes/scripted_random.h"

// Queues the draws that make the next shuffle of 1..n give `order`.
inline void QueueShuffle(ScriptedRandom& random, const std::vector<int>& order) {
  std::vector<int> left(order.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i) + 1;
  for (int number : order) {
    const auto at = std::find(left.begin(), left.end(), number);
    random.Queue(static_cast<float>((at - left.begin() + 0.5) / left.size()));
    left.erase(at);
  }
}
