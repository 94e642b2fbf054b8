// A picture box: a child window showing a surface whose pixels are a DIB
// section. Refresh presents the image at once; WM_PAINT repaints from it.
// A box made later lies over the boxes made before it.
#pragma once

#include <string>

#include "platform/host.h"
#include "platform/surface.h"
#include "platform/win32/windows_api.h"

void RegisterPictureClass(HINSTANCE instance);

class Win32Picture final : public Picture {
 public:
  Win32Picture(HINSTANCE instance, HWND parent, const std::string& name, WindowEvents* events);
  Win32Picture(const Win32Picture&) = delete;
  Win32Picture& operator=(const Win32Picture&) = delete;
  ~Win32Picture() override;

  Surface& Image() override { return image_; }
  void SetBounds(int x, int y, int w, int h) override;
  void Refresh() override;

  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void Paint(HWND hwnd);
  void Present(HDC dc);

  Surface image_;
  WindowEvents* events_;
  HWND hwnd_ = nullptr;
};
