// Pixels in one block of memory. On Linux the block lies on huge-page
// boundaries and the kernel is asked to back it with huge pages: a frame that
// reads all of it in short runs far apart then misses the TLB far less.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/raster/surface.h"

class PixelBlock {
 public:
  // n pixels, all 0, in place of the last ones; throws std::bad_alloc.
  void Allocate(std::size_t n);
  void Release();

  Pixel* Data() const { return pixels_.get(); }
  std::size_t Size() const { return size_; }

 private:
  struct Free {
    void operator()(Pixel* p) const;
  };
  std::unique_ptr<Pixel[], Free> pixels_;
  std::size_t size_ = 0;
};
