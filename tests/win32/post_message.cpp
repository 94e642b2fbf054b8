// Stands in for the system talking to a running display: finds the window
// captioned "ピクリム(Main)" and posts it a message, or sends it one and
// prints the answer. The end-to-end cases run it beside Pikrim.scr.
//
//   post_message.exe [--send] MESSAGE [WPARAM [LPARAM]]
//   post_message.exe --display-mode [WIDTH HEIGHT]
//
// MESSAGE is WM_CLOSE, WM_QUERYENDSESSION, WM_ENDSESSION, WM_DISPLAYCHANGE or
// a number (0, WM_NULL, sent, tells whether the window is there); WPARAM and
// LPARAM are numbers (0 when left out). The second form asks the system for
// the screen resolution WIDTH x HEIGHT, or for the mode in the registry again
// (ChangeDisplaySettingsExW), after which the system tells every top-level
// window of the new mode (WM_DISPLAYCHANGE).
// Exit code: 0 done, 1 bad arguments, 2 no such window, 3 the call failed.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>

namespace {

constexpr wchar_t kDisplayCaption[] = L"ピクリム(Main)";
constexpr UINT kSendTimeoutMs = 5000;

struct NamedMessage {
  const wchar_t* name;
  UINT message;
};

constexpr NamedMessage kMessages[] = {
    {L"WM_CLOSE", WM_CLOSE},
    {L"WM_QUERYENDSESSION", WM_QUERYENDSESSION},
    {L"WM_ENDSESSION", WM_ENDSESSION},
    {L"WM_DISPLAYCHANGE", WM_DISPLAYCHANGE},
};

std::optional<unsigned long> NumberOf(const wchar_t* text) {
  wchar_t* end = nullptr;
  const unsigned long value = std::wcstoul(text, &end, 0);
  if (end == text || *end != L'\0') return std::nullopt;
  return value;
}

std::optional<UINT> MessageOf(const wchar_t* text) {
  for (const NamedMessage& named : kMessages) {
    if (std::wcscmp(named.name, text) == 0) return named.message;
  }
  if (auto number = NumberOf(text)) return static_cast<UINT>(*number);
  return std::nullopt;
}

// Prints the system's answer (DISP_CHANGE_...) and the screen's size after it.
int ChangeDisplayMode(const std::optional<DEVMODEW>& mode) {
  DEVMODEW wanted = mode.value_or(DEVMODEW{});
  const LONG result =
      ChangeDisplaySettingsExW(nullptr, mode ? &wanted : nullptr, nullptr, 0, nullptr);
  std::printf("%ld %dx%d\n", result, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  return result == DISP_CHANGE_SUCCESSFUL ? 0 : 3;
}

int DisplayModeCommand(int argc, wchar_t** argv) {
  if (argc == 2) return ChangeDisplayMode(std::nullopt);
  const std::optional<unsigned long> width = argc == 4 ? NumberOf(argv[2]) : std::nullopt;
  const std::optional<unsigned long> height = argc == 4 ? NumberOf(argv[3]) : std::nullopt;
  if (!width || !height) return 1;
  DEVMODEW mode = {};
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = *width;
  mode.dmPelsHeight = *height;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  return ChangeDisplayMode(mode);
}

int Deliver(bool send, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = FindWindowW(nullptr, kDisplayCaption);
  if (!window) return 2;
  if (!send) return PostMessageW(window, message, wParam, lParam) ? 0 : 3;
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kSendTimeoutMs, &answer)) {
    return 3;
  }
  std::printf("%lu\n", static_cast<unsigned long>(answer));
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc >= 2 && std::wcscmp(argv[1], L"--display-mode") == 0) {
    return DisplayModeCommand(argc, argv);
  }
  int next = 1;
  const bool send = next < argc && std::wcscmp(argv[next], L"--send") == 0;
  if (send) ++next;
  if (next >= argc || argc - next > 3) return 1;
  const std::optional<UINT> message = MessageOf(argv[next]);
  std::optional<unsigned long> wParam = 0, lParam = 0;
  if (next + 1 < argc) wParam = NumberOf(argv[next + 1]);
  if (next + 2 < argc) lParam = NumberOf(argv[next + 2]);
  if (!message || !wParam || !lParam) return 1;
  return Deliver(send, *message, static_cast<WPARAM>(*wParam), static_cast<LPARAM>(*lParam));
}
