/*
 * Fills an order array with a random permutation of 1..n: each turn draws a rank among the numbers
 * left and takes the number of that rank out of a Fenwick tree, so no number repeats and no draw
 * is retried.
 */
#include "display/shuffle.h"

#include <algorithm>

#include "display/display_context.h"

namespace {

// A Fenwick tree over 1..n holding 1 for every number not yet taken.
void FillWithOnes(std::vector<int>& tree, int n) {
  tree.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    tree[i] += 1;
    const int parent = i + (i & -i);
    // Each node hands its finished sum to its parent, so one pass builds the tree; n = 4 gives 1,
    // 2, 1, 4.
    if (parent <= n) tree[parent] += tree[i];
  }
}

// The position of the k-th one (1 <= k <= ones left), removed from the tree.
int TakeKth(std::vector<int>& tree, int n, int k) {
  int pos = 0;
  int step = 1;
  while (step * 2 <= n) step *= 2;
  // With n = 4, nothing taken and k = 3, step 4 is refused, step 2 moves pos to 2 and leaves k =
  // 1, and step 1 is refused, so 3 is found.
  for (; step > 0; step /= 2) {
    const int next = pos + step;
    if (next <= n && tree[next] < k) {
      pos = next;
      k -= tree[next];
    }
  }
  const int found = pos + 1;
  for (int i = found; i <= n; i += i & -i) tree[i] -= 1;
  return found;
}

}  // namespace

void ShuffleOrder(Random& random, int n, int* order, ShuffleScratch& scratch) {
  if (n <= 0) return;
  FillWithOnes(scratch.tree, n);
  for (int picked = 1, remaining = n; remaining > 0; ++picked, --remaining) {
    random.Reseed();
    const int target = ChoiceAmong(remaining, random.Draw()) + 1;
    order[picked] = TakeKth(scratch.tree, n, target);
  }
}

void ShuffleCells(DisplayContext& d, int n) {
  // Entry 0 of CellOrder is not filled, so its size less one is the largest n that fits.
  n = std::min(n, static_cast<int>(d.CellOrder.size()) - 1);
  ShuffleOrder(d.random, n, d.CellOrder.data(), d.shuffle);
}

void ShuffleEffects(DisplayContext& d) {
  for (int column = 1; column <= 2; ++column) {
    std::array<int, 9> order{};
    ShuffleOrder(d.random, 8, order.data(), d.shuffle);
    for (int slot = 1; slot <= 8; ++slot) d.EffectOrder[slot][column] = order[slot];
  }
}
