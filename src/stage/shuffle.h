// Random orders: the pairs of effects for eight cycles, and the order in
// which a fill effect visits cells or columns.
#pragma once

#include <array>
#include <vector>

#include "platform/random.h"
#include "stage/shuffle_scratch.h"

// Puts a random order of 1..n into order[1..n] (entries above n keep their
// values). Each pick reseeds, draws u and takes the (Int(u x remaining) + 1)-th
// number not yet taken, counting upwards: the same order as walking the marks
// one by one, found in O(log n) per pick.
void ShuffleOrder(Random& random, int n, int* order, ShuffleScratch& scratch);

struct DisplayContext;

// CellOrder(1..n) becomes a random order of 1..n (n clamped to the array).
void ShuffleCells(DisplayContext& d, int n);
// EffectOrder's fill column and clear column each become an order of 1..8.
void ShuffleEffects(DisplayContext& d);
