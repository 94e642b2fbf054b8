/*
 * Implements the scroll bar, check box, combo box and clickable label on top of ControlCore, which
 * owns each window and its base font. User actions arrive from the parent through
 * RouteControlMessage as OnScroll or OnCommand, which update the state and then run the caller's
 * handler. The scroll bar keeps its value in the object, while the check box and the combo box
 * read theirs from the window, where the user changes it.
 */
#include "platform/win32/dialog_controls.h"

#include <algorithm>

#include "platform/win32/utf.h"

Win32ScrollBar::Win32ScrollBar(HWND parent, ScrollEvents events)
    : core_(this, parent, L"SCROLLBAR", WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_HORZ, 0),
      events_(std::move(events)) {}

void Win32ScrollBar::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  core_.Place(bounds_);
}

// Needs min <= max, as std::clamp does.
void Win32ScrollBar::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  if (HWND hwnd = core_.Live()) SetScrollRange(hwnd, SB_CTL, min, max, TRUE);
  // Fits the old value into the new range: 80 becomes 50 when the range shrinks to 0..50. No event
  // is raised.
  SetValue(value_);
}

void Win32ScrollBar::SetSteps(int small, int large) {
  small_ = small;
  large_ = large;
}

// Setting the value from code moves the thumb but runs neither handler.
void Win32ScrollBar::SetValue(int value) {
  value_ = std::clamp(value, min_, max_);
  if (HWND hwnd = core_.Live()) SetScrollPos(hwnd, SB_CTL, value_, TRUE);
}

// Asks the bar for the position because the scroll message carries only 16 bits of it: 70000 would
// arrive as 4464. Falls back to the current value when the bar cannot be asked.
int Win32ScrollBar::TrackPosition() const {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  if (HWND hwnd = core_.Live(); hwnd && GetScrollInfo(hwnd, SB_CTL, &info)) return info.nTrackPos;
  return value_;
}

// Scroll while the thumb is dragged; Change after a click or at the end of a drag.
void Win32ScrollBar::OnScroll(WORD code) {
  // Steps may leave the range here, since SetValue clamps at the end: from 95 with a large step of
  // 10 and a maximum of 100, next is 105 and the value becomes 100.
  int next = value_;
  switch (code) {
    case SB_LINELEFT:
      next -= small_;
      break;
    case SB_LINERIGHT:
      next += small_;
      break;
    case SB_PAGELEFT:
      next -= large_;
      break;
    case SB_PAGERIGHT:
      next += large_;
      break;
    case SB_LEFT:
      next = min_;
      break;
    case SB_RIGHT:
      next = max_;
      break;
    case SB_THUMBTRACK:
      // A scroll bar control does not move its own thumb, so the value is set on each drag
      // message, and before the handler so that it reads the new position.
      SetValue(TrackPosition());
      if (events_.onScroll) events_.onScroll();
      return;
    case SB_THUMBPOSITION:
      next = TrackPosition();
      break;
    // Covers SB_ENDSCROLL, which follows the other codes and would otherwise report a second
    // change.
    default:
      return;
  }
  SetValue(next);
  // Runs even when clamping left the value as it was.
  if (events_.onChange) events_.onChange();
}

// BS_AUTOCHECKBOX makes the box toggle itself on a click, so no OnCommand is needed.
Win32CheckBox::Win32CheckBox(HWND parent)
    : core_(this, parent, L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0) {}

void Win32CheckBox::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  core_.Place(bounds_);
}

void Win32CheckBox::SetValue(int value) {
  if (HWND hwnd = core_.Live()) {
    // Only 1 checks the box; any other value unchecks it.
    SendMessageW(hwnd, BM_SETCHECK, value == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

int Win32CheckBox::Value() const {
  HWND hwnd = core_.Live();
  // Without a window the box counts as unchecked.
  return hwnd && SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

Win32ComboBox::Win32ComboBox(HWND parent)
    : core_(this, parent, L"COMBOBOX",
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0) {}

void Win32ComboBox::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  core_.Place(bounds_);
}

void Win32ComboBox::SetText(const std::string& text) {
  text_ = text;
  core_.ShowText(WideFromUtf8(text));
}

const std::string& Win32ComboBox::Text() const {
  if (HWND hwnd = core_.Live()) {
    // One extra character makes room for the terminating null that GetWindowTextW writes; the
    // resize then cuts the string to the count it returns, which leaves the null out.
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    wide.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, wide.data(), static_cast<int>(wide.size()))));
    // Refreshes the stored text, so a reference returned earlier changes with it. Once the window
    // is gone, the last text read or set is returned.
    text_ = Utf8FromWide(wide);
  }
  return text_;
}

void Win32ComboBox::AddItem(const std::string& text) {
  if (HWND hwnd = core_.Live()) {
    const std::wstring wide = WideFromUtf8(text);
    // The list box part copies the string, so the local buffer may go away. Without CBS_SORT the
    // item is added at the end.
    SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
}

int Win32ComboBox::ItemCount() const {
  HWND hwnd = core_.Live();
  return hwnd ? static_cast<int>(SendMessageW(hwnd, CB_GETCOUNT, 0, 0)) : 0;
}

// SS_NOTIFY is what makes a STATIC control report clicks to its parent; without it OnCommand would
// not be called.
Win32ClickLabel::Win32ClickLabel(HWND parent, const LabelStyle& style,
                                 std::function<void()> onClick)
    : style_(style),
      core_(this, parent, L"STATIC",
            WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX | SS_LEFTNOWORDWRAP, 0),
      onClick_(std::move(onClick)) {}

Win32ClickLabel::~Win32ClickLabel() {
  if (underlined_) DeleteObject(underlined_);
}

void Win32ClickLabel::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  core_.Place(bounds_);
  if (style_.autoSize) FitToText();
}

void Win32ClickLabel::SetText(const std::string& text) {
  text_ = text;
  core_.ShowText(WideFromUtf8(text));
  if (style_.autoSize) FitToText();
}

// The caption font with an underline.
void Win32ClickLabel::SetFont(const FontSpec& font) {
  core_.SetFont(font);
  LOGFONTW face = {};
  // The underlined font is derived from the base font's description, so both share face and size.
  if (!core_.Font() || !GetObjectW(core_.Font(), sizeof face, &face)) return;
  face.lfUnderline = TRUE;
  HFONT made = CreateFontIndirectW(&face);
  // Replaces the plain font that the core has just set, and comes before the old underlined font
  // is deleted, because the window still refers to it until then.
  if (HWND hwnd = core_.Live())
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
  if (underlined_) DeleteObject(underlined_);
  underlined_ = made;
  if (style_.autoSize) FitToText();
}

HBRUSH Win32ClickLabel::OnColor(HDC dc) {
  SetTextColor(dc, style_.textColor);
  SetBkMode(dc, TRANSPARENT);
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void Win32ClickLabel::OnCommand(WORD code) {
  // The second click of a double click arrives as STN_DBLCLK instead of STN_CLICKED, so both are
  // accepted and quick clicks are not lost.
  if ((code == STN_CLICKED || code == STN_DBLCLK) && onClick_) onClick_();
}

void Win32ClickLabel::FitToText() {
  HWND hwnd = core_.Live();
  if (!hwnd) return;
  const std::wstring text = WideFromUtf8(text_);
  RECT extent = {0, 0, 0, 0};
  HDC dc = GetDC(hwnd);
  // Measures with the font the label shows, or the default GUI font until SetFont has made one.
  HGDIOBJ previous = SelectObject(dc, underlined_ ? underlined_ : GetStockObject(DEFAULT_GUI_FONT));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  // The window has no border, so the measured text is its whole size; the top left corner stays
  // put.
  bounds_.right = bounds_.left + extent.right;
  bounds_.bottom = bounds_.top + extent.bottom;
  core_.Place(bounds_);
}
