// Stands for the Display Properties dialog's preview area: a 152 x 112 window
// whose handle it prints. After the given number of seconds it prints the size
// of its first child window (the preview) and destroys itself.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Identifies the one timer that links wmain to the report: wmain starts it, WindowProc matches it
// and destroys the window, and WM_DESTROY then ends the message loop.
constexpr UINT_PTR kReportTimer = 1;

// Returning FALSE stops the enumeration at the first child. With no children it is never called,
// so the caller's handle stays null.
BOOL CALLBACK FirstChild(HWND child, LPARAM found) {
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kReportTimer) {
    // A window timer repeats until it is killed, and the report must be printed once.
    KillTimer(hwnd, kReportTimer);
    HWND child = nullptr;
    EnumChildWindows(hwnd, FirstChild, reinterpret_cast<LPARAM>(&child));
    RECT r = {};
    // Without a child the rectangle stays zero and the line reads "child=0 size=0x0".
    if (child) GetWindowRect(child, &r);
    std::printf("child=%d size=%ldx%ld\n", child ? 1 : 0, r.right - r.left, r.bottom - r.top);
    std::fflush(stdout);
    DestroyWindow(hwnd);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int seconds = argc > 1 ? _wtoi(argv[1]) : 5;
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = L"PreviewHost";
  RegisterClassExW(&windowClass);
  // A WS_POPUP window without a border has a client area of the full 152 x 112.
  const HWND window = CreateWindowExW(0, L"PreviewHost", L"preview host", WS_POPUP | WS_VISIBLE,
                                      100, 100, 152, 112, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  std::printf("hwnd=%lu\n", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
  // Redirected output is buffered, so without the flush a reader would not get the handle while
  // the window is still up.
  std::fflush(stdout);
  SetTimer(window, kReportTimer, static_cast<UINT>(seconds * 1000), nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
