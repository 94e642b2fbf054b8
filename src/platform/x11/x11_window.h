// A window of the program on the X server: a window of its own (a popup
// without decoration over everything, or a managed one with a caption), or
// the window it was told to draw into. Its picture boxes are rectangles of it.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/x11/x11_canvas.h"
#include "platform/x11/x11_session.h"
#include "platform/x11/xlib.h"

class X11Window final : public Window {
 public:
  X11Window(X11Session& session, const WindowSpec& look, WindowEvents* events);
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;
  ~X11Window() override;

  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void SetClientSize(int w, int h) override;
  void Show() override;
  void ShowModal() override;
  void Close() override;
  bool IsOpen() const override { return canvas_.open; }
  bool Closing() const { return closing_; }
  NativeHandle Handle() const override { return canvas_.target; }
  void MakeChildOf(NativeHandle parent) override;
  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) override;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) override;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) override;

  XWindow Target() const { return canvas_.target; }
  WindowEvents* Events() const { return events_; }
  // An event whose window is this one.
  void HandleEvent(XEvent& event);
  // Shows or hides the pointer over the window.
  void ApplyCursor(bool hidden);

 private:
  void Repaint(const Rect& exposed);
  void DeliverPointer(XEvent& event);
  bool PressControls(int x, int y);

  X11Session& session_;
  WindowSpec look_;
  WindowEvents* events_;
  X11Canvas canvas_;   // the X window, its drawing context, whether open, the boxes
  bool owned_ = true;  // false: the window drawn into belongs to another program
  Rect bounds_;
  bool closing_ = false, shown_ = false;
};
