// A picture box's pixels in an XImage: in memory shared with the X server
// (MIT-SHM) where it can attach it, else in ordinary memory sent with each
// presentation (a remote display).
#pragma once

#include "platform/raster/surface.h"
#include "platform/x11/xlib.h"

struct ImageFormat {
  Display* display = nullptr;
  Visual* visual = nullptr;
  int depth = 24;
  bool sharedMemory = false;  // the server attaches shared memory of this process
};

class XImagePixelStore final : public PixelStore {
 public:
  explicit XImagePixelStore(const ImageFormat& format) : format_(format) {}
  XImagePixelStore(const XImagePixelStore&) = delete;
  XImagePixelStore& operator=(const XImagePixelStore&) = delete;
  ~XImagePixelStore() override { Free(); }

  // An empty image still gets 1 x 1 pixels, so the surface always has storage.
  Pixel* Allocate(int w, int h) override;

  // Puts w x h pixels from (sx, sy) of the image at (dx, dy) of the drawable.
  void Put(Drawable target, GC gc, int sx, int sy, int dx, int dy, int w, int h);
  // Whether the puts go through shared memory (the server reads the pixels later).
  bool Shared() const { return shm_.shmaddr != nullptr; }

 private:
  bool AllocateShared(int w, int h);
  void AllocatePlain(int w, int h);
  void Free();

  ImageFormat format_;
  XImage* image_ = nullptr;
  XShmSegmentInfo shm_{};
};

// Whether the server can attach this process's shared memory: the extension
// is there and an attach of a small segment succeeds (it fails on a remote display).
bool SharedMemoryWorks(Display* display);
