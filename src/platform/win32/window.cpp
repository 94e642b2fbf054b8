/*
 * Puts the program's forms on the screen as Win32 windows and carries them through opening, modal
 * running and closing. RegisterFormClass has to run first, since the constructor creates its
 * window by that class name. Messages then reach HandleMessage, which offers them to the mouse and
 * control routers before its own cases. state_ moves from Open to Closing to Closed and keeps the
 * close handler from running twice, whether Close or a WM_DESTROY comes first. hwnd_ is null once
 * the window is gone, and the methods that use it check for that.
 */
#include "platform/win32/window.h"

#include "platform/win32/controls.h"
#include "platform/win32/guarded.h"
#include "platform/win32/mouse_message.h"
#include "platform/win32/picture.h"
#include "platform/win32/utf.h"
#include "platform/win32/win32_session.h"
#include "platform/win32/window_proc.h"

namespace {

constexpr wchar_t kFormClass[] = L"PikrimForm";
constexpr int kProgramIcon = 1;

DWORD StyleOf(WindowKind kind) {
  switch (kind) {
    case WindowKind::Popup:
      return WS_POPUP | WS_CLIPCHILDREN;
    case WindowKind::Dialog:
      return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    case WindowKind::Sizable:
      return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  }
  return WS_POPUP | WS_CLIPCHILDREN;
}

DWORD ExStyleOf(const WindowSpec& look) {
  DWORD exStyle = look.kind == WindowKind::Popup ? WS_EX_TOOLWINDOW : 0;
  if (look.topmost) exStyle |= WS_EX_TOPMOST;
  return exStyle;
}

}  // namespace

void RegisterFormClass(HINSTANCE instance) {
  // The zeroed structure leaves the class without a background brush; each window erases itself
  // with its own in PaintBackground.
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  // This procedure casts the creation argument to Win32Window, so a window of this class must be
  // created with such a pointer as its last argument.
  windowClass.lpfnWndProc = WindowProcOf<Win32Window>;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIcon));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kFormClass;
  RegisterClassExW(&windowClass);
}

Win32Window::Win32Window(Win32Session& session, const WindowSpec& look, WindowEvents* events)
    : session_(session), events_(events), background_(CreateSolidBrush(look.backColor)) {
  session_.WindowOpened(this);
  // Messages already arrive at this object during the call, while hwnd_ is still null; hence
  // HandleMessage is given its own hwnd. The window starts hidden and without a size.
  hwnd_ = CreateWindowExW(ExStyleOf(look), kFormClass, WideFromUtf8(look.caption).c_str(),
                          StyleOf(look.kind), 0, 0, 0, 0, session_.AppWindow(), nullptr,
                          session_.Instance(), this);
  if (!hwnd_) {  // a window that could not be made is not open
    state_ = State::Closed;
    session_.WindowGone(this);
  }
}

// A window that goes with its form object closes without its close handler:
// the form is being taken apart.
Win32Window::~Win32Window() {
  // In any other state the closing path has told the session already.
  if (state_ == State::Open) session_.WindowGone(this);
  EnableWindowsDisabledForModal();
  if (hwnd_) {
    // With the pointer cleared, the messages DestroyWindow sends go to DefWindowProcW and not to
    // an object half taken apart.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  DeleteObject(background_);
}

void Win32Window::SetBounds(int x, int y, int w, int h) {
  if (hwnd_) SetWindowPos(hwnd_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect Win32Window::Bounds() const {
  RECT r = {};
  // Screen coordinates, even after MakeChildOf, when SetBounds counts from the parent's client
  // area. Without a window the result is all zeros.
  if (hwnd_) GetWindowRect(hwnd_, &r);
  return {r.left, r.top, r.right, r.bottom};
}

void Win32Window::SetClientSize(int w, int h) {
  if (!hwnd_) return;
  // The rectangle grows outwards from the client area. With borders of 8 and a caption edge of 31,
  // 200 x 100 becomes {-8, -31, 208, 108}, so the window is set to 216 x 139.
  RECT frame = {0, 0, w, h};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)));
  SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::Show() {
  if (!hwnd_) return;
  ShowWindow(hwnd_, SW_SHOW);
  // Paints at once, without waiting for WM_PAINT to come up in the message loop.
  UpdateWindow(hwnd_);
}

// Like a modal form: every other window of the program is disabled until
// this one has closed.
void Win32Window::ShowModal() {
  if (!IsOpen()) return;
  disabledForModal_ = session_.DisableWindowsBesides(this);
  Show();
  session_.ServeUntil([this] { return !IsOpen(); });
  // Does nothing when the closing path has emptied the list already.
  EnableWindowsDisabledForModal();
}

void Win32Window::Close() {
  if (state_ != State::Open) return;
  // Set before the handler runs, so a Close called from inside OnClose returns at the check above.
  state_ = State::Closing;
  session_.WindowGone(this);
  try {
    if (events_) events_->OnClose();
  } catch (...) {
    // A throwing handler does not keep the window on the screen; the exception goes on to the
    // caller afterwards.
    Destroy();
    throw;
  }
  Destroy();
}

void Win32Window::MakeChildOf(NativeHandle parent) {
  if (!hwnd_) return;
  const LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
  // SetParent leaves this style bit alone, so it is set here. As a child the window is destroyed
  // along with its parent, which ends in DestroyedBySystem.
  SetWindowLongW(hwnd_, GWL_STYLE, style | WS_CHILD);
  SetParent(hwnd_, reinterpret_cast<HWND>(parent));
}

std::unique_ptr<Picture> Win32Window::CreatePicture(const std::string& name, WindowEvents* events) {
  return Win32Children(session_, hwnd_).CreatePicture(name, events);
}

std::unique_ptr<Label> Win32Window::CreateLabel(const std::string& name, const LabelStyle& style) {
  return Win32Children(session_, hwnd_).CreateLabel(name, style);
}

std::unique_ptr<Button> Win32Window::CreateButton(const std::string& name,
                                                  std::function<void()> onClick) {
  return Win32Children(session_, hwnd_).CreateButton(name, std::move(onClick));
}

void Win32Window::PreviewKey(int virtualKey) {
  if (events_) events_->OnKeyDown(virtualKey);
}

LRESULT Win32Window::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (RouteMouseMessage(events_, message, lParam)) return 0;
  // result has no value until the router sets it, so it is read only when the router returns true.
  if (LRESULT result; RouteControlMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_ERASEBKGND:
      PaintBackground(hwnd, reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_CLOSE:
      // DefWindowProcW would destroy the window itself; Close does so after the handler.
      CloseBySystem();
      return 0;
    case WM_DESTROY:
      DestroyedBySystem();
      return 0;
    case WM_ENDSESSION:
      // A zero wParam means the session is not ending after all.
      if (wParam) session_.EndProgram();
      return 0;
    case WM_DISPLAYCHANGE:
    case WM_DPICHANGED:
      if (events_) events_->OnDisplayChange();
      return 0;
    // The system uses the low four bits of wParam itself, so they are masked off: 0xF142 compares
    // as 0xF140, which is SC_SCREENSAVE.
    case WM_SYSCOMMAND:
      // A running screen saver refuses to be started again.
      if ((wParam & 0xFFF0) == SC_SCREENSAVE) return 0;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

void Win32Window::CloseBySystem() {
  // Guarded separately, so that a throwing close handler does not skip the check below, which
  // Close itself does not make.
  RunGuarded([this] { Close(); });
  session_.EndIfNoWindows();
}

// Destroyed while still open: by its parent (a preview's host window) or by
// the system. The close handler runs while the window still exists.
void Win32Window::DestroyedBySystem() {
  // Destroy sets Closed before DestroyWindow, so the WM_DESTROY it causes stops here.
  if (state_ != State::Open) return;
  state_ = State::Closing;
  session_.WindowGone(this);
  if (events_) RunGuarded([this] { events_->OnClose(); });
  state_ = State::Closed;
  EnableWindowsDisabledForModal();
  // Keeps the destructor from destroying the window a second time.
  hwnd_ = nullptr;
  session_.EndIfNoWindows();
}

// Windows disabled for a modal window come back before it goes, so the
// activation returns to them.
void Win32Window::Destroy() {
  state_ = State::Closed;
  EnableWindowsDisabledForModal();
  // hwnd_ is cleared first, so calls made while DestroyWindow runs find no window.
  HWND hwnd = hwnd_;
  hwnd_ = nullptr;
  if (hwnd) DestroyWindow(hwnd);
}

void Win32Window::EnableWindowsDisabledForModal() {
  for (HWND other : disabledForModal_) EnableWindow(other, TRUE);
  // Emptying the list lets several closing paths call this without enabling a window twice.
  disabledForModal_.clear();
}

void Win32Window::PaintBackground(HWND hwnd, HDC dc) const {
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, background_);
}
