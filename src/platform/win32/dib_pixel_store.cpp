/*
 * Keeps a surface's pixels in a DIB section that stays selected into a memory device context, so
 * raster code and GDI share one block of memory. Allocating again swaps in a new, zeroed bitmap,
 * and SourceDC turns the surface's native context back into the device context.
 */
#include "platform/win32/dib_pixel_store.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

class DibPixelStore final : public PixelStore {
 public:
  DibPixelStore() : dc_(CreateCompatibleDC(nullptr)) {
    if (!dc_) throw std::bad_alloc();
  }
  DibPixelStore(const DibPixelStore&) = delete;
  DibPixelStore& operator=(const DibPixelStore&) = delete;
  ~DibPixelStore() override {
    FreeBitmap();
    DeleteDC(dc_);
  }

  // An empty image still gets a 1 x 1 bitmap, so the surface always has a DC.
  // The old bitmap goes only once the new one exists.
  Pixel* Allocate(int w, int h) override {
    const int width = std::max(w, 1), height = std::max(h, 1);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
      if (bitmap) DeleteObject(bitmap);
      throw std::bad_alloc();
    }
    FreeBitmap();
    bitmap_ = bitmap;
    auto* pixels = static_cast<Pixel*>(bits);
    // At 32 bits a row is already DWORD-aligned, so rows follow each other without padding and one
    // memset covers them all.
    std::memset(pixels, 0, static_cast<std::size_t>(width) * height * sizeof(Pixel));
    // The context holds its original bitmap at this point, so that is what previous_ keeps.
    previous_ = SelectObject(dc_, bitmap_);
    return pixels;
  }

  std::uintptr_t NativeContext() const override { return reinterpret_cast<std::uintptr_t>(dc_); }

 private:
  void FreeBitmap() {
    if (!bitmap_) return;
    // A bitmap cannot be deleted while it is selected, so the original one goes back first.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    bitmap_ = nullptr;
  }

  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace

std::unique_ptr<PixelStore> MakeDibPixelStore() { return std::make_unique<DibPixelStore>(); }

HDC SourceDC(const Surface& surface) { return reinterpret_cast<HDC>(surface.NativeContext()); }
