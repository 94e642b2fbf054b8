// Labels and buttons: STATIC and BUTTON child windows of a form or a picture
// box. Their parent hands them its WM_CTLCOLORSTATIC and WM_COMMAND through
// RouteControlMessage.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/win32/windows_api.h"

class Win32Session;

// The part of a parent's messages that belongs to one of its controls.
class ControlWindow {
 public:
  virtual ~ControlWindow() = default;
  // The colours of its text; the brush of its background.
  virtual HBRUSH OnColor(HDC dc) = 0;
  virtual void OnCommand(WORD /*code*/) {}
  // A scroll bar's WM_HSCROLL, with its request code.
  virtual void OnScroll(WORD /*code*/) {}
};

// Handles a parent's message for one of the program's controls; false when
// the message is not one.
bool RouteControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// A control window's text and font, shared by labels and buttons.
class ControlCore {
 public:
  ControlCore(ControlWindow* owner, HWND parent, const wchar_t* windowClass, DWORD style,
              DWORD exStyle);
  ControlCore(const ControlCore&) = delete;
  ControlCore& operator=(const ControlCore&) = delete;
  ~ControlCore();

  // The control window, while it still exists (it goes with its parent).
  HWND Live() const;
  NativeHandle Handle() const { return reinterpret_cast<NativeHandle>(Live()); }
  HWND Parent() const { return parent_; }
  void Place(const Rect& bounds);
  void SetFont(const FontSpec& font);
  HFONT Font() const { return font_; }
  void ShowText(const std::wstring& text);

 private:
  HWND parent_;
  HWND hwnd_ = nullptr;
  HFONT font_ = nullptr;
};

class Win32Label final : public Label, private ControlWindow {
 public:
  Win32Label(Win32Session& session, HWND parent, const LabelStyle& style);
  ~Win32Label() override;

  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  // A text that follows the last one within a repaint interval reaches the
  // screen at the end of the interval, so a label that changes with every
  // file of a scan repaints some 30 times a second, not once per file.
  void SetText(const std::string& text) override;
  const std::string& Text() const override { return text_; }
  void SetFont(const FontSpec& font) override;
  NativeHandle Handle() const override { return core_.Handle(); }

 private:
  HBRUSH OnColor(HDC dc) override;
  void Push();
  void FitToText();
  // Has the parent repaint the area under a transparent label.
  void RepaintUnder();

  LabelStyle style_;
  ControlCore core_;
  HBRUSH background_;
  Rect bounds_;
  std::string text_;
  std::unique_ptr<Timer> flush_;
  ULONGLONG lastPush_ = 0;
};

class Win32Button final : public Button, private ControlWindow {
 public:
  Win32Button(HWND parent, std::function<void()> onClick);

  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void SetText(const std::string& text) override;
  const std::string& Text() const override { return text_; }
  void SetFont(const FontSpec& font) override { core_.SetFont(font); }
  NativeHandle Handle() const override { return core_.Handle(); }

 private:
  HBRUSH OnColor(HDC) override { return nullptr; }
  void OnCommand(WORD code) override;

  ControlCore core_;
  std::function<void()> onClick_;
  Rect bounds_;
  std::string text_;
};
