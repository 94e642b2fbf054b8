/*
 * Keeps one process-wide byte count, 0 until set; relaxed atomics suffice because it publishes no
 * other data.
 */
#include "platform/raster/frame_cache.h"

#include <atomic>

namespace raster {

namespace {
std::atomic<std::size_t> frameCacheBytes{0};
}  // namespace

void SetFrameCacheBytes(std::size_t bytes) {
  frameCacheBytes.store(bytes, std::memory_order_relaxed);
}

std::size_t FrameCacheBytes() { return frameCacheBytes.load(std::memory_order_relaxed); }

}  // namespace raster
