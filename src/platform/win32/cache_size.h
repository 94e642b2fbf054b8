// The processor's last-level cache as Windows tells it: the largest cache of
// the highest level; 0 when the system does not tell.
#pragma once

#include <cstddef>

std::size_t LastLevelCacheBytes();
