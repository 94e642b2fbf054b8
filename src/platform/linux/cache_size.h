// The processor's last-level cache as Linux tells it in sysfs: the size of
// the one the first processor shares with its neighbours (one complex's, on
// a processor of several), not the sum that sysconf gives on some.
#pragma once

#include <cstddef>
#include <string>

// 0 when the system does not tell. `root` is the folder of cpu0's caches.
std::size_t LastLevelCacheBytes(const std::string& root = "/sys/devices/system/cpu/cpu0/cache");
