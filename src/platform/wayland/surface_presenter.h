// The frames of one wl_surface: its pixels in wl_shm buffers (two, a third
// while both are read), each brought up to date only where it lacks the
// latest, the written rectangles alone damaged, and a commit only once the
// compositor has shown the last one (its frame callback), so a surface that
// is not seen costs nothing; what is written meanwhile waits, merged.
#pragma once

#include <wayland-client.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/raster/written_area.h"
#include "platform/wayland/output_pixels.h"
#include "platform/wayland/shm_buffer.h"

struct wp_viewport;
class WaylandGlobals;

class SurfacePresenter {
 public:
  // Writes the surface's pixels within a rectangle into a buffer of its size.
  using Compose = std::function<void(Pixel* pixels, int stride, const PixelRect& r)>;

  SurfacePresenter(WaylandGlobals& globals, wl_surface* surface, Compose compose);
  SurfacePresenter(const SurfacePresenter&) = delete;
  SurfacePresenter& operator=(const SurfacePresenter&) = delete;
  ~SurfacePresenter();

  // The surface's size in device pixels and how it shows them; the first
  // call, and every change, makes new buffers and damages the whole.
  void SetSize(int width, int height, const OutputPixels& pixels);
  bool Sized() const { return width_ > 0; }
  // Rectangles of the surface whose pixels changed.
  void Damage(const PixelRect& r);
  // Commits what was damaged, now or once the last frame has been shown.
  void Present();

 private:
  static const wl_callback_listener kFrameListener;
  void Commit();
  ShmBuffer* FreeBuffer();

  WaylandGlobals& globals_;
  wl_surface* surface_;
  Compose compose_;
  wp_viewport* viewport_ = nullptr;
  int width_ = 0, height_ = 0;
  OutputPixels pixels_;
  std::vector<std::unique_ptr<ShmBuffer>> buffers_;
  std::vector<PixelRect> damage_;
  wl_callback* frame_ = nullptr;  // the last commit's frame callback, until it is done
  bool wanted_ = false;           // Present was asked for while a frame was awaited
};
