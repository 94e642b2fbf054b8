// A window of the program on the X server: a window of its own (a popup
// without decoration over everything, or a managed one with a caption), or
// the window it was told to draw into. Its picture boxes are rectangles of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/x11/xlib.h"

class X11Host;
class X11Picture;

class X11Window final : public Window {
 public:
  X11Window(X11Host& host, const WindowSpec& look, WindowEvents* events);
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;
  ~X11Window() override;

  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void SetClientSize(int w, int h) override;
  void Show() override;
  void ShowModal() override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  bool Closing() const { return closing_; }
  NativeHandle Handle() const override { return target_; }
  void MakeChildOf(NativeHandle parent) override;
  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) override;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) override;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) override;

  X11Host& Host() const { return host_; }
  XWindow Target() const { return target_; }
  GC Gc() const { return gc_; }
  bool Owned() const { return owned_; }
  WindowEvents* Events() const { return events_; }
  // Every picture box of the window, in the order they were made.
  void AddPicture(X11Picture* picture) { pictures_.push_back(picture); }
  void RemovePicture(X11Picture* picture);
  // An event whose window is this one.
  void HandleEvent(XEvent& event);
  // Shows or hides the pointer over the window.
  void ApplyCursor(bool hidden);

 private:
  void Repaint(const Rect& exposed);
  void DeliverPointer(XEvent& event);
  bool PressControls(int x, int y);

  X11Host& host_;
  WindowSpec look_;
  WindowEvents* events_;
  XWindow target_ = 0;
  bool owned_ = true;  // false: the window drawn into belongs to another program
  GC gc_ = nullptr;
  Rect bounds_;
  std::vector<X11Picture*> pictures_;
  bool open_ = true, closing_ = false, shown_ = false;
};
