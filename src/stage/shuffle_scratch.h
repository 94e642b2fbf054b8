// Reusable working memory of the shuffles, so a shuffle allocates nothing once
// sized; the display context keeps one.
#pragma once

#include <vector>

struct ShuffleScratch {
  std::vector<int> tree;
};
