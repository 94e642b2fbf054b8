/*
 * Registers a window class and creates one unseen popup of zero size, whose procedure hands timer
 * ticks to the session and turns a close request or a real session end into the end of the
 * program. The session goes in as the creation parameter of CreateWindowExW, and AppProc gets it
 * back through ObjectOfWindow for each message.
 */
#include "platform/win32/app_window.h"

#include "platform/win32/guarded.h"
#include "platform/win32/win32_session.h"
#include "platform/win32/window_proc.h"

namespace {

constexpr wchar_t kAppClass[] = L"PikrimApplication";

LRESULT CALLBACK AppProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* session = ObjectOfWindow<Win32Session>(hwnd, message, lParam);
  // Without a session the message takes the default handling, so nothing below meets a null
  // pointer.
  if (!session) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_TIMER:
      RunGuarded([&] { session->Timers().OnTimer(wParam); });
      return 0;
    case WM_CLOSE:
    case WM_ENDSESSION:  // its wParam: whether the session really ends
      if (message == WM_CLOSE || wParam) session->EndProgram();
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

HWND CreateAppWindow(Win32Session& session) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = AppProc;
  windowClass.hInstance = session.Instance();
  windowClass.lpszClassName = kAppClass;
  RegisterClassExW(&windowClass);
  return CreateWindowExW(WS_EX_TOOLWINDOW, kAppClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                         session.Instance(), &session);
}
