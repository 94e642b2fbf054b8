/*
 * Asks Windows for its processor records and picks out the size of one cache.
 */
#include "platform/win32/cache_size.h"

#include <vector>

#include "platform/win32/windows_api.h"

std::size_t LastLevelCacheBytes() {
  DWORD bytes = 0;
  // With no buffer the call fails as intended and only sets bytes to the room needed.
  GetLogicalProcessorInformation(nullptr, &bytes);
  if (bytes == 0) return 0;
  std::vector<SYSTEM_LOGICAL_PROCESSOR_INFORMATION> entries(
      bytes / sizeof(SYSTEM_LOGICAL_PROCESSOR_INFORMATION));
  if (!GetLogicalProcessorInformation(entries.data(), &bytes)) return 0;
  int highest = 0;
  std::size_t size = 0;
  for (const SYSTEM_LOGICAL_PROCESSOR_INFORMATION& e : entries) {
    if (e.Relationship != RelationCache || e.Cache.Type == CacheInstruction) continue;
    // After an 8 MB cache of level 3, a level 2 cache changes nothing, while another of level 3
    // with 16 MB replaces it.
    if (e.Cache.Level > highest || (e.Cache.Level == highest && e.Cache.Size > size)) {
      highest = e.Cache.Level;
      size = e.Cache.Size;
    }
  }
  return size;
}
