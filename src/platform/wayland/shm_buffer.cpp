/*
 * Allocates pixel memory shared with the compositor: an anonymous file is mapped here and handed
 * over as a wl_buffer. Make undoes its steps when one fails; the finished object owns mapping and
 * buffer, and the compositor's release event clears busy_.
 */
#include "platform/wayland/shm_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <limits>

const wl_buffer_listener ShmBuffer::kListener = {
    .release = [](void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy_ = false; },
};

std::unique_ptr<ShmBuffer> ShmBuffer::Make(wl_shm* shm, int width, int height) {
  // Dividing instead of multiplying keeps the check itself from overflowing; the byte count then
  // fits the 32-bit pool size.
  if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() / 4 / height)
    return nullptr;
  const int stride = width * 4;
  const std::size_t bytes = static_cast<std::size_t>(stride) * height;
  const int fd = memfd_create("pikrim-buffer", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  if (ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
    close(fd);
    return nullptr;
  }
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(bytes));
  wl_buffer* buffer =
      wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
  // The buffer keeps the pool's memory alive, and the mapping outlasts its descriptor, so neither
  // is needed any longer.
  wl_shm_pool_destroy(pool);
  close(fd);
  return std::unique_ptr<ShmBuffer>(
      new ShmBuffer(buffer, static_cast<Pixel*>(memory), bytes, width, height));
}

ShmBuffer::ShmBuffer(wl_buffer* buffer, Pixel* pixels, std::size_t bytes, int width, int height)
    : stale{{0, 0, width, height}},
      buffer_(buffer),
      pixels_(pixels),
      bytes_(bytes),
      width_(width),
      height_(height) {
  // The listener holds this object's address, so it must not move while the buffer exists.
  wl_buffer_add_listener(buffer_, &kListener, this);
}

ShmBuffer::~ShmBuffer() {
  wl_buffer_destroy(buffer_);
  munmap(pixels_, bytes_);
}
