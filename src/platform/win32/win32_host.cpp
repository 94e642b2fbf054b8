/*
 * Sets up the hidden application window and hands out windows, surfaces and timers that work
 * through it. It also keeps the list of open windows, which WindowOpened and WindowGone change and
 * which modal disabling, the wait in RunUntilNoWindows and the program's end read. The list holds
 * plain pointers, so a window must leave it before it is destroyed.
 */
#include "platform/win32/win32_host.h"

#include <algorithm>

#include "platform/win32/app_window.h"
#include "platform/win32/dib_pixel_store.h"
#include "platform/win32/guarded.h"
#include "platform/win32/picture.h"
#include "platform/win32/ui_font.h"
#include "platform/win32/utf.h"
#include "platform/win32/window.h"

// GDI batching is switched off, so what a GDI call draws into a surface's DIB
// section is there when the call returns and the raster reads it.
Win32Host::Win32Host(HINSTANCE instance) : instance_(instance) {
  GdiSetBatchLimit(1);
  RegisterFormClass(instance_);
  RegisterPictureClass(instance_);
  appWindow_ = CreateAppWindow(*this);
  timers_.SetWindow(appWindow_);
}

Win32Host::~Win32Host() { DestroyWindow(appWindow_); }

int Win32Host::ScreenWidth() const { return GetSystemMetrics(SM_CXSCREEN); }

int Win32Host::ScreenHeight() const { return GetSystemMetrics(SM_CYSCREEN); }

namespace {

BOOL CALLBACK AddIfNotPrimary(HMONITOR monitor, HDC, LPRECT, LPARAM others) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info) && !(info.dwFlags & MONITORINFOF_PRIMARY)) {
    const RECT& r = info.rcMonitor;
    reinterpret_cast<std::vector<Rect>*>(others)->push_back({r.left, r.top, r.right, r.bottom});
  }
  return TRUE;
}

}  // namespace

// The rectangles are in virtual-screen coordinates with the primary monitor's top left at 0,0, so
// a 1920 by 1080 monitor to its left gives {-1920, 0, 0, 1080}. With one monitor the list is
// empty.
std::vector<Rect> Win32Host::OtherMonitors() const {
  std::vector<Rect> others;
  EnumDisplayMonitors(nullptr, nullptr, AddIfNotPrimary, reinterpret_cast<LPARAM>(&others));
  return others;
}

int Win32Host::Dpi() const { return ScreenDpi(); }

std::unique_ptr<Window> Win32Host::CreateWindow(const WindowSpec& look, WindowEvents* events) {
  return std::make_unique<Win32Window>(*this, look, events);
}

std::unique_ptr<Surface> Win32Host::CreateSurface(const std::string& name) {
  return std::make_unique<Surface>(name, MakeDibPixelStore());
}

std::unique_ptr<Timer> Win32Host::CreateTimer(std::function<void()> onTick) {
  return timers_.Create(std::move(onTick));
}

// With no class given, this matches the whole title of top-level windows of other processes too,
// without regard to case.
bool Win32Host::WindowWithCaptionExists(const std::string& caption) {
  return FindWindowW(nullptr, WideFromUtf8(caption).c_str()) != nullptr;
}

std::optional<Rect> Win32Host::WindowRect(NativeHandle window) {
  const HWND hwnd = reinterpret_cast<HWND>(window);
  RECT r;
  if (!IsWindow(hwnd) || !GetWindowRect(hwnd, &r)) return std::nullopt;
  return Rect{r.left, r.top, r.right, r.bottom};
}

void Win32Host::AnimateCaption(NativeHandle window, Rect from, Rect to) {
  const RECT fromRect = {from.left, from.top, from.right, from.bottom};
  const RECT toRect = {to.left, to.top, to.right, to.bottom};
  DrawAnimatedRects(reinterpret_cast<HWND>(window), IDANI_CAPTION, &fromRect, &toRect);
}

// Windows keeps a count, not a flag: after two hides, it takes two shows to bring the cursor back.
void Win32Host::ShowCursor(bool show) { ::ShowCursor(show ? TRUE : FALSE); }

std::optional<Point> Win32Host::CursorPos() {
  POINT p;
  if (!GetCursorPos(&p)) return std::nullopt;
  return Point{p.x, p.y};
}

void Win32Host::RunUntilNoWindows() {
  ServeUntil([this] { return openWindows_.empty(); });
}

// Newest first, so a window shown over another closes before it. Each close
// takes its window off the list, whatever its handler does.
void Win32Host::EndProgram(int exitCode) {
  // The last entry is read afresh each round, because a close handler may itself open or close
  // windows.
  while (!openWindows_.empty()) {
    Win32Window* window = openWindows_.back();
    RunGuarded([window] { window->Close(); });
  }
  // ExitProcess does not unwind the stack, so destructors of the callers' locals do not run.
  ExitProcess(static_cast<UINT>(exitCode));
}

void Win32Host::WindowOpened(Win32Window* window) { openWindows_.push_back(window); }

void Win32Host::WindowGone(Win32Window* window) {
  openWindows_.erase(std::remove(openWindows_.begin(), openWindows_.end(), window),
                     openWindows_.end());
}

void Win32Host::EndIfNoWindows() {
  if (openWindows_.empty()) EndProgram();
}

std::vector<HWND> Win32Host::DisableWindowsBesides(const Win32Window* window) {
  std::vector<HWND> disabled;
  for (Win32Window* other : openWindows_) {
    // Windows already disabled are left out, so nested modals undo cleanly: if B disabled A and C
    // then disables B, C's list holds only B, and enabling it again leaves A disabled.
    if (other == window || !other->Hwnd() || !IsWindowEnabled(other->Hwnd())) continue;
    EnableWindow(other->Hwnd(), FALSE);
    disabled.push_back(other->Hwnd());
  }
  return disabled;
}

// The open window of the program that hwnd is, or lies inside.
Win32Window* Win32Host::WindowOf(HWND hwnd) const {
  // GA_PARENT follows parents but not owners, and gives null after the desktop, which ends the
  // climb.
  for (; hwnd; hwnd = GetAncestor(hwnd, GA_PARENT)) {
    for (Win32Window* window : openWindows_) {
      if (window->Hwnd() == hwnd) return window;
    }
  }
  return nullptr;
}
