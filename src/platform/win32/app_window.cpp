/*
 * Registers the application window's class and creates the window with the host as its creation
 * parameter; AppProc gets the host back through ObjectOfWindow and passes timer messages on to its
 * timers.
 */
#include "platform/win32/app_window.h"

#include "platform/win32/guarded.h"
#include "platform/win32/win32_host.h"
#include "platform/win32/window_proc.h"

namespace {

constexpr wchar_t kAppClass[] = L"PikrimApplication";

LRESULT CALLBACK AppProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* host = ObjectOfWindow<Win32Host>(hwnd, message, lParam);
  // While no host is found for the window, messages get the system's default handling.
  if (!host) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_TIMER:
      RunGuarded([&] { host->Timers().OnTimer(wParam); });
      return 0;
    case WM_CLOSE:
      host->EndProgram();
    case WM_ENDSESSION:
      if (wParam) host->EndProgram();
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

HWND CreateAppWindow(Win32Host& host) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = AppProc;
  windowClass.hInstance = host.Instance();
  windowClass.lpszClassName = kAppClass;
  RegisterClassExW(&windowClass);
  // Without WS_VISIBLE the window stays hidden, and WS_EX_TOOLWINDOW keeps it off the taskbar. The
  // result is null when creation fails.
  return CreateWindowExW(WS_EX_TOOLWINDOW, kAppClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                         host.Instance(), &host);
}
