// One wl_shm buffer of 32-bit pixels (XRGB8888, a surface's 0x00RRGGBB), in
// memory of its own, with whether the compositor still reads it and what
// changed on the surface since it was last shown.
#pragma once

#include <wayland-client.h>

#include <memory>
#include <vector>

#include "platform/raster/pixel.h"
#include "platform/raster/written_area.h"

class ShmBuffer {
 public:
  // Null when the memory or the buffer cannot be had.
  static std::unique_ptr<ShmBuffer> Make(wl_shm* shm, int width, int height);
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;
  ~ShmBuffer();

  wl_buffer* Proxy() const { return buffer_; }
  Pixel* Pixels() const { return pixels_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Attached and not yet released: the compositor may read it.
  bool Busy() const { return busy_; }
  void MarkBusy() { busy_ = true; }
  // The rectangles whose pixels this buffer lacks; the whole of it at first.
  std::vector<PixelRect> stale;

 private:
  ShmBuffer(wl_buffer* buffer, Pixel* pixels, std::size_t bytes, int width, int height);
  static const wl_buffer_listener kListener;

  wl_buffer* buffer_;
  Pixel* pixels_;
  std::size_t bytes_;
  int width_, height_;
  bool busy_ = false;
};
