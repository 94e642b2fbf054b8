// How large a frame the processor's cache keeps from one frame to the next.
// A frame of fill and icon squares that fits is composed in place, in the
// cache; a larger one is composed band by band aside and streamed out past
// the cache, which it would only flush. The host reads the cache's size
// from the system; until it tells, every frame is streamed.
#pragma once

#include <cstddef>

namespace raster {

void SetFrameCacheBytes(std::size_t bytes);
std::size_t FrameCacheBytes();

// What a host tells of the processor's last-level cache (0: nothing): half
// of it is for the frame, the rest for what composing it reads besides.
inline void KnowLastLevelCache(std::size_t bytes) { SetFrameCacheBytes(bytes / 2); }

}  // namespace raster
