/*
 * Allocates an image's pixels and puts parts of them on a drawable. Allocate tries shared memory
 * when the format permits it and falls back to plain memory; a non-null shm_.shmaddr marks the
 * shared kind, which decides how Put sends and how Free releases. After a shared Put the caller
 * must sync before changing the pixels.
 */
#include "platform/x11/ximage_pixel_store.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/x11/x_errors.h"

namespace {

// The segment is marked for removal once the server holds it, so it goes
// with the process however the process ends.
bool AttachSegment(Display* display, XShmSegmentInfo& info, std::size_t bytes) {
  info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (info.shmid < 0) return false;
  void* address = shmat(info.shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(info.shmid, IPC_RMID, nullptr);
    return false;
  }
  info.shmaddr = static_cast<char*>(address);
  info.readOnly = False;
  // A refused attach comes back as a protocol error rather than in XShmAttach's result, so the
  // trap has to wait for the server's answer. That wait also ensures the server has acted on the
  // id before it is marked for removal.
  ErrorTrap trap(display);
  const bool attached = XShmAttach(display, &info) && !trap.Failed();
  shmctl(info.shmid, IPC_RMID, nullptr);
  if (!attached) {
    shmdt(info.shmaddr);
    info.shmaddr = nullptr;
  }
  return attached;
}

}  // namespace

bool SharedMemoryWorks(Display* display) {
  if (!XShmQueryExtension(display)) return false;
  XShmSegmentInfo info{};
  if (!AttachSegment(display, info, 4096)) return false;
  XShmDetach(display, &info);
  XSync(display, False);
  shmdt(info.shmaddr);
  return true;
}

Pixel* XImagePixelStore::Allocate(int w, int h) {
  const int width = std::max(w, 1), height = std::max(h, 1);
  Free();
  if (!format_.sharedMemory || !AllocateShared(width, height)) AllocatePlain(width, height);
  // New storage is zeroed in both cases, so old pixels do not survive a resize.
  std::memset(image_->data, 0, static_cast<std::size_t>(image_->bytes_per_line) * height);
  return reinterpret_cast<Pixel*>(image_->data);
}

bool XImagePixelStore::AllocateShared(int w, int h) {
  XImage* image = XShmCreateImage(format_.display, format_.visual, format_.depth, ZPixmap, nullptr,
                                  &shm_, w, h);
  if (!image) return false;
  // Rows must follow one another without padding, because the pixels are addressed as y * width +
  // x; an image 100 wide needs 400 bytes a row.
  if (image->bytes_per_line != w * 4 ||
      !AttachSegment(format_.display, shm_, static_cast<std::size_t>(image->bytes_per_line) * h)) {
    // The image's data is still null here, so this frees only the structure. Clearing shm_ makes
    // Shared() false for the plain image that follows.
    XDestroyImage(image);
    shm_ = {};
    return false;
  }
  image->data = shm_.shmaddr;
  image_ = image;
  return true;
}

// The pixels are in this machine's byte order; Xlib reorders them for the server.
void XImagePixelStore::AllocatePlain(int w, int h) {
  const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
  char* data = static_cast<char*>(std::calloc(bytes, 1));
  if (!data) throw std::bad_alloc();
  XImage* image = XCreateImage(format_.display, format_.visual, format_.depth, ZPixmap, 0, data, w,
                               h, 32, w * 4);
  if (!image) {
    std::free(data);
    throw std::bad_alloc();
  }
  const int probe = 1;
  // The lowest-addressed byte of the int 1 is nonzero only on a little-endian machine.
  image->byte_order = *reinterpret_cast<const char*>(&probe) ? LSBFirst : MSBFirst;
  image_ = image;
}

void XImagePixelStore::Free() {
  if (!image_) return;
  if (Shared()) {
    XShmDetach(format_.display, &shm_);
    XSync(format_.display, False);  // the server lets go before the memory does
    shmdt(shm_.shmaddr);
    // XDestroyImage would otherwise pass the detached shared address to free.
    image_->data = nullptr;
    shm_ = {};
  }
  XDestroyImage(image_);  // frees the plain image's pixels with it
  image_ = nullptr;
}

void XImagePixelStore::Put(Drawable target, GC gc, int sx, int sy, int dx, int dy, int w, int h) {
  if (!image_) return;
  if (Shared()) {
    // False asks for no completion event, so the caller has to learn by a sync when the server has
    // read the pixels.
    XShmPutImage(format_.display, target, gc, image_, sx, sy, dx, dy, w, h, False);
  } else {
    XPutImage(format_.display, target, gc, image_, sx, sy, dx, dy, w, h);
  }
}
