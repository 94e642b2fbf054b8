/*
 * Shows an off-screen image in a child window. Drawing goes into image_, whose pixels live in a
 * DIB section; Refresh copies the parts written since the last time, while Paint copies the image
 * when Windows asks for it. Mouse messages and those of child controls are routed away before the
 * window's own switch. A picture can hold further pictures, labels and buttons, made through
 * Win32Children with its window as their parent. RegisterPictureClass has to run before a picture
 * is created with a parent.
 */
#include "platform/win32/picture.h"

#include <algorithm>
#include <vector>

#include "platform/raster/rects_to_present.h"
#include "platform/win32/controls.h"
#include "platform/win32/dib_pixel_store.h"
#include "platform/win32/mouse_message.h"
#include "platform/win32/win32_session.h"
#include "platform/win32/window_proc.h"

namespace {

constexpr wchar_t kPictureClass[] = L"PikrimPicture";

}  // namespace

void RegisterPictureClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProcOf<Win32Picture>;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kPictureClass;
  RegisterClassExW(&windowClass);
}

std::unique_ptr<Picture> Win32Children::CreatePicture(const std::string& name,
                                                      WindowEvents* events) const {
  return std::make_unique<Win32Picture>(session_, parent_, name, events);
}

std::unique_ptr<Label> Win32Children::CreateLabel(const std::string&,
                                                  const LabelStyle& style) const {
  return std::make_unique<Win32Label>(session_, parent_, style);
}

std::unique_ptr<Button> Win32Children::CreateButton(const std::string&,
                                                    std::function<void()> onClick) const {
  return std::make_unique<Win32Button>(parent_, std::move(onClick));
}

Win32Picture::Win32Picture(Win32Session& session, HWND parent, const std::string& name,
                           WindowEvents* events)
    : session_(session), image_(name, MakeDibPixelStore()), events_(events) {
  // Without a parent the picture is an image alone: SetBounds still sizes it, while SetBorder and
  // Refresh return early.
  if (!parent) return;
  hwnd_ = CreateWindowExW(0, kPictureClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0,
                          0, parent, nullptr, session_.Instance(), this);
  // Puts the new box above its siblings; WS_CLIPSIBLINGS keeps the boxes it overlaps from drawing
  // over it.
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

Win32Picture::~Win32Picture() {
  if (!hwnd_) return;
  // Cuts the window's link to this object before DestroyWindow sends its last messages.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

void Win32Picture::SetBorder(bool border) {
  if (!hwnd_) return;
  const LONG exStyle = GetWindowLongW(hwnd_, GWL_EXSTYLE);
  SetWindowLongW(hwnd_, GWL_EXSTYLE,
                 border ? exStyle | WS_EX_CLIENTEDGE : exStyle & ~WS_EX_CLIENTEDGE);
  // Windows works out the client area again only with SWP_FRAMECHANGED; the changed style alone
  // would not move it. The image takes the new size at the next SetBounds.
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The image is the client area: the box less its border.
void Win32Picture::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  // With no window there is no border to take off, so the image gets the full size.
  if (!hwnd_) {
    image_.Resize(w, h);
    return;
  }
  MoveWindow(hwnd_, x, y, std::max(w, 0), std::max(h, 0), TRUE);
  // With a border 2 pixels thick, a box of 100 by 80 leaves a client area, and so an image, of 96
  // by 76.
  RECT client;
  GetClientRect(hwnd_, &client);
  image_.Resize(client.right, client.bottom);
}

std::unique_ptr<Picture> Win32Picture::CreatePicture(const std::string& name,
                                                     WindowEvents* events) {
  // The factory is a temporary that passes on the session and this box's window. If that window is
  // null, the child is created without one too.
  return Win32Children(session_, hwnd_).CreatePicture(name, events);
}

std::unique_ptr<Label> Win32Picture::CreateLabel(const std::string& name, const LabelStyle& style) {
  return Win32Children(session_, hwnd_).CreateLabel(name, style);
}

std::unique_ptr<Button> Win32Picture::CreateButton(const std::string& name,
                                                   std::function<void()> onClick) {
  return Win32Children(session_, hwnd_).CreateButton(name, std::move(onClick));
}

// Only the parts of the image written since the last refresh go to the screen.
void Win32Picture::Refresh() {
  if (!hwnd_) return;
  const std::vector<PixelRect> rects =
      RectsToPresent(image_.Unpresented(), image_.Width(), image_.Height());
  if (rects.empty()) return;
  HDC dc = GetDC(hwnd_);
  HDC image = SourceDC(image_);
  for (const PixelRect& r : rects) {
    ::BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, image, r.left, r.top,
             kGdiSrcCopy);
  }
  ReleaseDC(hwnd_, dc);
  // Comes after the copies. Paint does not call it, so areas it has shown remain due for the next
  // Refresh.
  image_.MarkPresented();
}

LRESULT Win32Picture::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Both routers come before the switch; what neither of them takes is handled there or by
  // default.
  if (RouteMouseMessage(events_, message, lParam)) return 0;
  if (LRESULT result; RouteControlMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    case WM_PRINTCLIENT:  // a themed button drawing its parent's background
      Present(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_NCDESTROY:
      // The parent's destruction can take this window along while the object lives on. With hwnd_
      // null, the destructor and Refresh leave the dead handle alone, and SetBounds resizes just
      // the image.
      hwnd_ = nullptr;  // gone with its window
      return DefWindowProcW(hwnd, message, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// The image, and the surface's background beyond it should the box be larger.
void Win32Picture::Paint(HWND hwnd) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  Present(dc);
  // Takes the image's rectangle out of the clip region, so the fill cannot overwrite what was just
  // copied. In a client area 100 wide with an image 90 wide, only columns 90 to 99 are filled.
  ExcludeClipRect(dc, 0, 0, image_.Width(), image_.Height());
  HBRUSH background = CreateSolidBrush(image_.BackColor());
  FillRect(dc, &paint.rcPaint, background);
  DeleteObject(background);
  EndPaint(hwnd, &paint);
}

// Copies the whole image and leaves the cutting to the device context: one from BeginPaint is
// clipped to the part that needs painting.
void Win32Picture::Present(HDC dc) {
  ::BitBlt(dc, 0, 0, image_.Width(), image_.Height(), SourceDC(image_), 0, 0, kGdiSrcCopy);
}
