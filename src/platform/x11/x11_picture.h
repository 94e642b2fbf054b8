// A picture box: a rectangle of its window showing a surface whose pixels
// are an XImage. Refresh puts what was written since the last one; an
// exposure puts the exposed part again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/x11/ximage_pixel_store.h"

class X11Control;
class X11Window;

class X11Picture final : public Picture {
 public:
  // parent: the picture it lies in, or null for one in the window's client area.
  X11Picture(X11Window& window, X11Picture* parent, const std::string& name, WindowEvents* events);
  X11Picture(const X11Picture&) = delete;
  X11Picture& operator=(const X11Picture&) = delete;
  ~X11Picture() override;

  Surface& Image() override { return image_; }
  void SetBorder(bool border) override;
  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void Refresh() override;
  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) override;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) override;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) override;
  // A box is a rectangle of its window, not an X window of its own.
  NativeHandle Handle() const override { return 0; }

  // Where the image lies in the window's pixels.
  Rect ImageInWindow() const;
  WindowEvents* Events() const { return events_; }
  // Puts the part of the image within r (window pixels) on the screen.
  void PutWithin(const Rect& r);

  X11Window& Window() const { return window_; }
  // The labels and buttons in the box, drawn over its image in the order they were made.
  void AddControl(X11Control* control) { controls_.push_back(control); }
  void RemoveControl(X11Control* control);
  // Once the window shows, the image as it is then is the backdrop the
  // controls are drawn over, and each control draws itself on every change.
  void DrawControls();
  bool ControlsShown() const { return controlsShown_; }
  // Puts the backdrop back within r (image pixels).
  void RestoreBackdrop(const Rect& r);
  // A press of the first button at (x, y) of the window; true when a control took it.
  bool PressControls(int x, int y);

 private:
  static constexpr int kBorder = 2;

  X11Window& window_;
  X11Picture* parent_;
  XImagePixelStore* store_;  // owned by image_
  Surface image_;
  WindowEvents* events_;
  Rect bounds_;
  bool border_ = false;
  std::vector<X11Control*> controls_;
  std::vector<Pixel> backdrop_;
  bool controlsShown_ = false;
};
