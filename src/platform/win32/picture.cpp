#include "platform/win32/picture.h"

#include <algorithm>

#include "platform/win32/dib_pixel_store.h"
#include "platform/win32/guarded.h"
#include "platform/win32/mouse_message.h"

namespace {

constexpr wchar_t kPictureClass[] = L"PikrimPicture";

LRESULT CALLBACK PictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* picture = reinterpret_cast<Win32Picture*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    if (picture) picture->WindowDestroyed();
  }
  if (!picture) return DefWindowProcW(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  bool handled = false;
  RunGuarded([&] {
    result = picture->HandleMessage(hwnd, message, wParam, lParam);
    handled = true;
  });
  return handled ? result : DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterPictureClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = PictureProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.lpszClassName = kPictureClass;
  RegisterClassExW(&windowClass);
}

Win32Picture::Win32Picture(HINSTANCE instance, HWND parent, const std::string& name,
                           WindowEvents* events)
    : image_(name, MakeDibPixelStore()), events_(events) {
  if (parent) {
    hwnd_ = CreateWindowExW(0, kPictureClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                            nullptr, instance, this);
  }
}

Win32Picture::~Win32Picture() {
  if (!hwnd_) return;
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

void Win32Picture::SetBounds(int x, int y, int w, int h) {
  image_.Resize(w, h);
  if (hwnd_) MoveWindow(hwnd_, x, y, std::max(w, 0), std::max(h, 0), TRUE);
}

void Win32Picture::Refresh() {
  if (!hwnd_) return;
  HDC dc = GetDC(hwnd_);
  Present(dc);
  ReleaseDC(hwnd_, dc);
}

LRESULT Win32Picture::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (RouteMouseMessage(events_, message, lParam)) return 0;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// The image, and the surface's background beyond it should the box be larger.
void Win32Picture::Paint(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  Present(dc);
  ExcludeClipRect(dc, 0, 0, image_.Width(), image_.Height());
  HBRUSH background = CreateSolidBrush(image_.BackColor());
  FillRect(dc, &paint.rcPaint, background);
  DeleteObject(background);
  EndPaint(hwnd, &paint);
}

void Win32Picture::Present(HDC dc) {
  ::BitBlt(dc, 0, 0, image_.Width(), image_.Height(), SurfaceDC(image_), 0, 0, kGdiSrcCopy);
}
