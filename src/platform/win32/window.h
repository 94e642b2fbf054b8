// A form: a top-level window of the program (popup or dialog), owned by the
// host's application window. Closing by the program (Close) and by the system
// (WM_CLOSE, or destruction by a parent) take one path: the close handler runs
// once, then the window goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/win32/windows_api.h"

class Win32Session;

void RegisterFormClass(HINSTANCE instance);

class Win32Window final : public Window {
 public:
  Win32Window(Win32Session& session, const WindowSpec& look, WindowEvents* events);
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;
  ~Win32Window() override;

  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override;
  void SetClientSize(int w, int h) override;
  void Show() override;
  void ShowModal() override;
  void Close() override;
  bool IsOpen() const override { return state_ == State::Open; }
  NativeHandle Handle() const override { return reinterpret_cast<NativeHandle>(hwnd_); }
  void MakeChildOf(NativeHandle parent) override;
  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) override;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) override;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) override;

  HWND Hwnd() const { return hwnd_; }
  // The key as the form sees it before the control that has the keyboard.
  void PreviewKey(int virtualKey);
  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  enum class State { Open, Closing, Closed };
  void CloseBySystem();
  void DestroyedBySystem();
  void Destroy();
  void EnableWindowsDisabledForModal();
  void PaintBackground(HWND hwnd, HDC dc) const;

  Win32Session& session_;
  WindowEvents* events_;
  HWND hwnd_ = nullptr;
  HBRUSH background_ = nullptr;
  State state_ = State::Open;
  std::vector<HWND> disabledForModal_;
};
