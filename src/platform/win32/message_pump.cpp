// The host's event pump: running pending events, waiting for them, and the
// form's first look at every key.
#include "platform/win32/guarded.h"
#include "platform/win32/win32_host.h"
#include "platform/win32/window.h"

namespace {

// QS_ALLINPUT without the touch and pointer flags of Windows 8, which
// Windows 7 rejects (the wait would then fail at once and spin).
constexpr DWORD kWaitedInput = QS_KEY | QS_MOUSE | QS_POSTMESSAGE | QS_TIMER | QS_PAINT |
                               QS_SENDMESSAGE | QS_HOTKEY | QS_RAWINPUT;

}  // namespace

void Win32Host::Dispatch(MSG& msg) {
  if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
    if (Win32Window* form = WindowOf(msg.hwnd)) {
      RunGuarded([&] { form->PreviewKey(static_cast<int>(msg.wParam)); });
    }
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

void Win32Host::PumpEvents() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    Dispatch(msg);
  }
  lastPumpMicros_ = clock_.NowMicros();
}

void Win32Host::PumpEventsIfDue() {
  constexpr std::uint64_t kPumpEveryMicros = 2000;
  if (clock_.NowMicros() - lastPumpMicros_ >= kPumpEveryMicros) PumpEvents();
}

// Events keep running during the pause, so input ends a long one at once.
void Win32Host::Sleep(int ms) {
  if (ms <= 0) return;
  const std::uint64_t deadline = clock_.NowMicros() + static_cast<std::uint64_t>(ms) * 1000;
  for (;;) {
    PumpEvents();
    const std::uint64_t now = clock_.NowMicros();
    if (now >= deadline) return;
    const auto waitMs = static_cast<DWORD>((deadline - now + 999) / 1000);
    MsgWaitForMultipleObjectsEx(0, nullptr, waitMs, kWaitedInput, MWMO_INPUTAVAILABLE);
  }
}

void Win32Host::ServeUntil(const std::function<bool()>& done) {
  MSG msg;
  while (!done()) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (got < 0) return;
    Dispatch(msg);
  }
}
