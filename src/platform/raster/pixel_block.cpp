/*
 * Gives a block of pixels its zeroed memory and takes it back. Both platform variants return
 * memory that std::free releases, as the deleter does, so another allocator would have to keep to
 * that.
 */
#include "platform/raster/pixel_block.h"

#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

#if defined(__linux__)
constexpr std::size_t kHugePageBytes = 2 * 1024 * 1024;

// Zeroed bytes on huge-page boundaries, advised into huge pages before the
// first touch, which is when the kernel picks the pages.
void* AllocateZeroed(std::size_t bytes) {
  if (bytes > static_cast<std::size_t>(-1) - kHugePageBytes) return nullptr;
  // Rounded up to whole huge pages, a multiple of the alignment: 1 byte becomes 2 MiB, 2 MiB + 1
  // becomes 4 MiB.
  const std::size_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  void* p = std::aligned_alloc(kHugePageBytes, rounded);
  if (!p) return nullptr;
  madvise(p, rounded, MADV_HUGEPAGE);
  std::memset(p, 0, rounded);
  return p;
}
#else
void* AllocateZeroed(std::size_t bytes) { return std::calloc(bytes, 1); }
#endif

}  // namespace

void PixelBlock::Allocate(std::size_t n) {
  // The old block goes first, so a throw below leaves an empty block of size 0.
  Release();
  if (n == 0) return;
  if (n > static_cast<std::size_t>(-1) / sizeof(Pixel)) throw std::bad_alloc();
  void* p = AllocateZeroed(n * sizeof(Pixel));
  if (!p) throw std::bad_alloc();
  pixels_.reset(static_cast<Pixel*>(p));
  size_ = n;
}

void PixelBlock::Release() {
  pixels_.reset();
  size_ = 0;
}

void PixelBlock::Free::operator()(Pixel* p) const { std::free(p); }
