#include "stage/shuffle.h"

#include <algorithm>

#include "stage/display_context.h"

namespace {

// The smallest power of two not below n (n >= 1).
int PowerOfTwoFrom(int n) {
  int size = 1;
  while (size < n) size *= 2;
  return size;
}

// A Fenwick tree over 1..size holding 1 for every number 1..n not yet taken
// and 0 above n; size is a power of two, so every node of the search exists.
void FillWithOnes(std::vector<int>& tree, int n, int size) {
  tree.assign(static_cast<std::size_t>(size) + 1, 0);
  for (int i = 1; i <= size; ++i) {
    if (i <= n) tree[i] += 1;
    const int parent = i + (i & -i);
    if (parent <= size) tree[parent] += tree[i];
  }
}

// The position of the k-th one (1 <= k <= ones left), removed from the tree.
// The descent has no branch on the counts, which are as random as the picks.
int TakeKth(std::vector<int>& tree, int size, int k) {
  int pos = 0;
  for (int step = size / 2; step > 0; step /= 2) {
    const int below = tree[pos + step];
    const bool right = below < k;
    pos += right ? step : 0;
    k -= right ? below : 0;
  }
  const int found = pos + 1;
  for (int i = found; i <= size; i += i & -i) tree[i] -= 1;
  return found;
}

}  // namespace

void ShuffleOrder(Random& random, int n, int* order, ShuffleScratch& scratch) {
  if (n <= 0) return;
  const int size = PowerOfTwoFrom(n);
  FillWithOnes(scratch.tree, n, size);
  for (int picked = 1, remaining = n; remaining > 0; ++picked, --remaining) {
    random.Reseed();
    const int target = ChoiceAmong(remaining, random.Draw()) + 1;
    order[picked] = TakeKth(scratch.tree, size, target);
  }
}

void ShuffleCells(DisplayContext& d, int n) {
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
