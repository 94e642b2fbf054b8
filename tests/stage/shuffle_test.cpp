/*
 * Checks ShuffleOrder against a slow, plain reference walk, with extreme draws, and for its
 * reseeding. Both sides get generators with the same seed, so they agree only if they turn the
 * same draws into the same picks.
 */
#include "stage/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/fakes/scripted_random.h"

namespace {

// The walk as first described: count unmarked entries up to the target-th.
std::vector<int> WalkShuffle(Random& random, int n) {
  std::vector<int> order(n + 1, 0);
  std::vector<bool> marked(n + 1, false);
  for (int picked = 1, remaining = n; remaining > 0; ++picked, --remaining) {
    random.Reseed();
    const int target = ChoiceAmong(remaining, random.Draw()) + 1;
    int count = 0, i = 1;
    for (; i <= n; ++i) {
      // The target lies in 1..remaining and that many entries are unmarked, so the loop breaks
      // with i at most n.
      if (!marked[i] && ++count == target) break;
    }
    marked[i] = true;
    order[picked] = i;
  }
  return order;
}

}  // namespace

TEST(Shuffle, FindsTheSameOrderAsTheWalk) {
  // Shared by all sizes and seeds, so leftovers from an earlier shuffle must not affect the next.
  ShuffleScratch scratch;
  for (int n : {1, 2, 3, 8, 17, 64, 520, 1000}) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
      ScriptedRandom a(seed), b(seed);
      std::vector<int> fast(n + 1, 0);
      ShuffleOrder(a, n, fast.data(), scratch);
      EXPECT_EQ(fast, WalkShuffle(b, n)) << "n " << n << " seed " << seed;
    }
  }
}

TEST(Shuffle, ExtremeDrawsStayInRange) {
  ShuffleScratch scratch;
  ScriptedRandom random;
  const int n = 15000;
  // Alternates the lowest draw with the largest float below 1: the first pick takes 1, the second
  // 15000.
  for (int i = 0; i < n; ++i) random.Queue(i % 2 ? 0.99999994f : 0.0f);
  std::vector<int> order(n + 1, -7);
  ShuffleOrder(random, n, order.data(), scratch);
  std::vector<int> sorted(order.begin() + 1, order.end());
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> all(n);
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(sorted, all);
  EXPECT_EQ(order[0], -7);  // entries outside 1..n keep their values
  EXPECT_EQ(order[2], n);   // a draw just below 1 takes the last number left
}

TEST(Shuffle, ReseedsBeforeEveryPick) {
  ShuffleScratch scratch;
  ScriptedRandom random;
  std::vector<int> order(9);
  ShuffleOrder(random, 8, order.data(), scratch);
  EXPECT_EQ(random.Reseeds(), 8);
  EXPECT_EQ(random.Draws(), 8);
}
