// The settings dialog's further controls: scroll bar, check box, combo box
// and a label that answers clicks, as child windows of a form or picture box.
#pragma once

#include <functional>
#include <string>

#include "platform/host.h"
#include "platform/win32/controls.h"
#include "platform/win32/windows_api.h"

// A horizontal scroll bar whose value lies in the object; the window only displays it. Each change
// goes through SetValue, which keeps it within the range.
class Win32ScrollBar final : public ScrollBar, private ControlWindow {
 public:
  Win32ScrollBar(HWND parent, ScrollEvents events);

  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  // Only stored, since a scroll bar shows no caption.
  void SetText(const std::string& text) override { text_ = text; }
  const std::string& Text() const override { return text_; }
  void SetFont(const FontSpec& font) override { core_.SetFont(font); }
  void SetRange(int min, int max) override;
  // The small step is for the arrows, the large one for clicks in the track.
  void SetSteps(int small, int large) override;
  void SetValue(int value) override;
  int Value() const override { return value_; }
  NativeHandle Handle() const override { return core_.Handle(); }

 private:
  // Null leaves the bar's colours to the system.
  HBRUSH OnColor(HDC) override { return nullptr; }
  void OnScroll(WORD code) override;
  // The thumb's position during a drag, which can differ from value_ until OnScroll takes it over.
  int TrackPosition() const;

  ControlCore core_;
  ScrollEvents events_;
  Rect bounds_;
  std::string text_;
  // Usable before SetRange and SetSteps: 0 to 100 in steps of 1.
  int min_ = 0, max_ = 100, small_ = 1, large_ = 1, value_ = 0;
};

// A check box whose state is kept by the window alone, so it has no value once the window is gone.
class Win32CheckBox final : public CheckBox, private ControlWindow {
 public:
  explicit Win32CheckBox(HWND parent);

  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void SetText(const std::string& text) override { text_ = text; }
  const std::string& Text() const override { return text_; }
  void SetFont(const FontSpec& font) override { core_.SetFont(font); }
  void SetValue(int value) override;
  // 1 when checked, otherwise 0.
  int Value() const override;
  NativeHandle Handle() const override { return core_.Handle(); }

 private:
  HBRUSH OnColor(HDC) override { return nullptr; }

  ControlCore core_;
  Rect bounds_;
  std::string text_;
};

// An editable box with a drop-down list; the user may type a text that is not in the list.
class Win32ComboBox final : public ComboBox, private ControlWindow {
 public:
  explicit Win32ComboBox(HWND parent);

  // h is the height with the list open.
  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void SetText(const std::string& text) override;
  // What the box shows now, typed or picked.
  const std::string& Text() const override;
  void SetFont(const FontSpec& font) override { core_.SetFont(font); }
  // Has no effect without a window, because the items are kept only there.
  void AddItem(const std::string& text) override;
  int ItemCount() const override;
  NativeHandle Handle() const override { return core_.Handle(); }

 private:
  HBRUSH OnColor(HDC) override { return nullptr; }

  ControlCore core_;
  Rect bounds_;
  // Mutable because the const Text() refreshes it from the window.
  mutable std::string text_;
};

// A transparent, underlined label; a click (or the second click of a
// double click) runs onClick.
class Win32ClickLabel final : public Label, private ControlWindow {
 public:
  // Of the style, only the text colour and autoSize are used.
  Win32ClickLabel(HWND parent, const LabelStyle& style, std::function<void()> onClick);
  ~Win32ClickLabel() override;

  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void SetText(const std::string& text) override;
  const std::string& Text() const override { return text_; }
  void SetFont(const FontSpec& font) override;
  NativeHandle Handle() const override { return core_.Handle(); }

 private:
  HBRUSH OnColor(HDC dc) override;
  void OnCommand(WORD code) override;
  // Resizes the label to one line of its text; called after a change of text, font or bounds when
  // autoSize is set.
  void FitToText();

  LabelStyle style_;
  // Holds the plain font from which the underlined one is made.
  ControlCore core_;
  std::function<void()> onClick_;
  // Owned here, apart from the core's font; null until SetFont succeeds.
  HFONT underlined_ = nullptr;
  Rect bounds_;
  std::string text_;
};
