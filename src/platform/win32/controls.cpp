/*
 * Wraps STATIC and BUTTON child windows and brings back to them the messages that Windows sends to
 * their parent. ControlCore creates the window, stores its ControlWindow in a window property and
 * owns the font; RouteControlMessage reads that property to find the object to call. Label texts
 * are throttled: SetText either pushes at once or leaves the text to a timer, and Push shows the
 * latest one, refits an auto-sized label and has the parent repaint beneath a transparent one.
 */
#include "platform/win32/controls.h"

#include "platform/win32/ui_font.h"
#include "platform/win32/utf.h"
#include "platform/win32/win32_session.h"

namespace {

constexpr wchar_t kControlProp[] = L"PikrimControl";
constexpr int kLabelRepaintMs = 30;

ControlWindow* ControlOf(HWND hwnd) {
  return hwnd ? static_cast<ControlWindow*>(GetPropW(hwnd, kControlProp)) : nullptr;
}

DWORD LabelStyleBits(const LabelStyle& style) {
  return WS_CHILD | WS_VISIBLE | SS_NOPREFIX | (style.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP);
}

}  // namespace

bool RouteControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // In the messages handled here lParam holds the control's handle. It is zero for a menu command
  // or a window's own scroll bar, and ControlOf then gives null.
  ControlWindow* control = ControlOf(reinterpret_cast<HWND>(lParam));
  if (!control) return false;
  switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // A null brush, which buttons return, leaves the message to the caller's default handling.
      if (HBRUSH brush = control->OnColor(reinterpret_cast<HDC>(wParam))) {
        result = reinterpret_cast<LRESULT>(brush);
        return true;
      }
      return false;
    case WM_COMMAND:
      control->OnCommand(HIWORD(wParam));
      result = 0;
      return true;
    case WM_HSCROLL:
      control->OnScroll(LOWORD(wParam));
      result = 0;
      return true;
    default:
      return false;
  }
}

ControlCore::ControlCore(ControlWindow* owner, HWND parent, const wchar_t* windowClass, DWORD style,
                         DWORD exStyle)
    : parent_(parent) {
  // Without a parent no window is made; Live then gives null, and placing or showing text does
  // nothing.
  if (!parent) return;
  hwnd_ = CreateWindowExW(exStyle, windowClass, L"", style, 0, 0, 0, 0, parent, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  if (hwnd_) SetPropW(hwnd_, kControlProp, owner);
}

ControlCore::~ControlCore() {
  if (HWND hwnd = Live()) {
    // The property goes first, so messages that DestroyWindow causes at the parent no longer reach
    // an object being destroyed.
    RemovePropW(hwnd, kControlProp);
    DestroyWindow(hwnd);
  }
  if (font_) DeleteObject(font_);
}

// A window that went with its parent has lost the property (a later window
// may even have its handle).
HWND ControlCore::Live() const {
  return hwnd_ && IsWindow(hwnd_) && GetPropW(hwnd_, kControlProp) ? hwnd_ : nullptr;
}

void ControlCore::Place(const Rect& bounds) {
  if (HWND hwnd = Live()) {
    MoveWindow(hwnd, bounds.left, bounds.top, bounds.Width(), bounds.Height(), TRUE);
  }
}

void ControlCore::SetFont(const FontSpec& font) {
  HFONT made = CreateUiFont(font);
  // The window gets the new font before the old one is deleted, because a control keeps using the
  // handle it was given, not a copy.
  if (HWND hwnd = Live()) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
  if (font_) DeleteObject(font_);
  font_ = made;
}

void ControlCore::ShowText(const std::wstring& text) {
  if (HWND hwnd = Live()) SetWindowTextW(hwnd, text.c_str());
}

Win32Label::Win32Label(Win32Session& session, HWND parent, const LabelStyle& style)
    : style_(style),
      core_(this, parent, L"STATIC", LabelStyleBits(style), style.border ? WS_EX_CLIENTEDGE : 0),
      background_(CreateSolidBrush(style.backColor)),
      flush_(session.Timers().Create([this] {
        // Switched off first, so one delayed text causes one push and the next early SetText can
        // start the timer again.
        flush_->SetEnabled(false);
        Push();
      })) {
  flush_->SetInterval(kLabelRepaintMs);
}

Win32Label::~Win32Label() { DeleteObject(background_); }

void Win32Label::SetBounds(int x, int y, int w, int h) {
  // Has to come before Place: it reads the window's present rectangle, and after the move it would
  // miss the area being left.
  RepaintUnder();
  bounds_ = {x, y, x + w, y + h};
  core_.Place(bounds_);
  // For an auto-sized label with a live window, w and h give way here to the size of the text; x
  // and y stay.
  if (style_.autoSize) FitToText();
}

void Win32Label::SetText(const std::string& text) {
  text_ = text;
  // After a push at 1000 ms, a text at 1010 starts the timer and one at 1015 only replaces text_,
  // so the tick shows the later one. With the timer off, a text at 1030 is pushed directly.
  if (GetTickCount64() - lastPush_ >= kLabelRepaintMs) {
    Push();
  } else if (!flush_->Enabled()) {
    flush_->SetEnabled(true);
  }
}

void Win32Label::SetFont(const FontSpec& font) {
  core_.SetFont(font);
  if (style_.autoSize) FitToText();
}

HBRUSH Win32Label::OnColor(HDC dc) {
  SetTextColor(dc, style_.textColor);
  if (style_.transparent) {
    // Neither the text background nor the null brush paints anything, so the old letters would
    // stay too; that is why Push ends with RepaintUnder.
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  SetBkColor(dc, style_.backColor);
  return background_;
}

void Win32Label::Push() {
  lastPush_ = GetTickCount64();
  core_.ShowText(WideFromUtf8(text_));
  if (style_.autoSize) FitToText();
  RepaintUnder();
}

// One line of the text in the label's font, and the border around it.
void Win32Label::FitToText() {
  HWND hwnd = core_.Live();
  if (!hwnd) return;
  const std::wstring text = WideFromUtf8(text_);
  RECT extent = {0, 0, 0, 0};
  HDC dc = GetDC(hwnd);
  HGDIOBJ previous =
      SelectObject(dc, core_.Font() ? core_.Font() : GetStockObject(DEFAULT_GUI_FONT));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  // The extent is the text alone, and the border is added around it. With an edge 2 pixels thick,
  // a text of 80 by 13 gives a frame from -2,-2 to 82,15, so the label becomes 84 by 17.
  RECT frame = extent;
  AdjustWindowRectEx(&frame, LabelStyleBits(style_), FALSE, style_.border ? WS_EX_CLIENTEDGE : 0);
  RepaintUnder();
  bounds_.right = bounds_.left + (frame.right - frame.left);
  bounds_.bottom = bounds_.top + (frame.bottom - frame.top);
  core_.Place(bounds_);
}

void Win32Label::RepaintUnder() {
  HWND hwnd = core_.Live();
  if (!hwnd || !style_.transparent) return;
  RECT area;
  GetWindowRect(hwnd, &area);
  // Turns screen coordinates into the parent's client coordinates; the rectangle is passed as its
  // two corner points.
  MapWindowPoints(nullptr, core_.Parent(), reinterpret_cast<POINT*>(&area), 2);
  RedrawWindow(core_.Parent(), &area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

Win32Button::Win32Button(HWND parent, std::function<void()> onClick)
    : core_(this, parent, L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0),
      onClick_(std::move(onClick)) {}

void Win32Button::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  core_.Place(bounds_);
}

void Win32Button::SetText(const std::string& text) {
  text_ = text;
  core_.ShowText(WideFromUtf8(text));
}

void Win32Button::OnCommand(WORD code) {
  // Other notification codes are ignored, and a button may have an empty handler.
  if (code == BN_CLICKED && onClick_) onClick_();
}
