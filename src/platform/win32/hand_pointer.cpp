/*
 * Shows a hand over a window by subclassing it. GiveHandPointer stores the window's procedure in a
 * property and installs HandProc, which answers WM_SETCURSOR in the client area and passes other
 * messages to the stored procedure. On WM_NCDESTROY it undoes both steps.
 */
#include "platform/win32/hand_pointer.h"

#include <cstdint>

namespace {

constexpr wchar_t kPreviousProc[] = L"PikrimHandPreviousProc";

// A pointing hand, 32 x 32, its fingertip the hot spot at (12, 1).
// '#' black, '.' white, anything else transparent.
constexpr const char* kHand[32] = {
    "           ##                   ", "          #..#                  ",
    "          #..#                  ", "          #..#                  ",
    "          #..#                  ", "          #..###                ",
    "          #..#..###             ", "          #..#..#..##           ",
    "          #..#..#..#.#          ", "       ## #..#..#..#..#         ",
    "      #..##........#..#         ", "      #...#...........#         ",
    "       #..............#         ", "        #.............#         ",
    "        #.............#         ", "         #...........#          ",
    "         #...........#          ", "          #.........#           ",
    "          #.........#           ", "          ###########           ",
};

// Built on the first call and shared afterwards. The two masks hold one bit per pixel, 4 bytes a
// row: AND 1 with XOR 0 keeps the screen, AND 0 with XOR 0 is black, AND 0 with XOR 1 is white.
HCURSOR HandCursor() {
  static HCURSOR hand = [] {
    std::uint8_t andMask[32 * 4], xorMask[32 * 4];
    for (int y = 0; y < 32; ++y) {
      for (int byte = 0; byte < 4; ++byte) {
        std::uint8_t a = 0xFF, x = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const int col = byte * 8 + bit;
          // Rows after the last string are null pointers and count as transparent.
          const char c = kHand[y] ? kHand[y][col] : ' ';
          // The leftmost pixel is the highest bit: column 10 is bit 2 of byte 1, mask 0x20.
          const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> bit);
          if (c == '#' || c == '.') a &= static_cast<std::uint8_t>(~mask);
          if (c == '.') x |= mask;
        }
        andMask[y * 4 + byte] = a;
        xorMask[y * 4 + byte] = x;
      }
    }
    return CreateCursor(GetModuleHandleW(nullptr), 12, 1, 32, 32, andMask, xorMask);
  }();
  return hand;
}

LRESULT CALLBACK HandProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Read before WM_NCDESTROY removes the property, as the final call still needs it.
  const auto previous = reinterpret_cast<WNDPROC>(GetPropW(hwnd, kPreviousProc));
  if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
    SetCursor(HandCursor());
    return TRUE;
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropW(hwnd, kPreviousProc);
  }
  return CallWindowProcW(previous, hwnd, message, wParam, lParam);
}

}  // namespace

void GiveHandPointer(HWND hwnd) {
  // A second subclassing would store HandProc as its own predecessor and recurse without end.
  if (!hwnd || GetPropW(hwnd, kPreviousProc)) return;
  const LONG_PTR previous = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
  // The property must exist before HandProc is installed, since HandProc forwards through it.
  SetPropW(hwnd, kPreviousProc, reinterpret_cast<HANDLE>(previous));
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HandProc));
}
