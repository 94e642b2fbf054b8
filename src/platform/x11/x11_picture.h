// A picture box: a rectangle of its window showing a surface whose pixels
// are an XImage. Refresh puts what was written since the last one; an
// exposure puts the exposed part again.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/linux/box_controls.h"
#include "platform/linux/box_frame.h"
#include "platform/x11/frame_rate_overlay.h"
#include "platform/x11/x11_canvas.h"
#include "platform/x11/ximage_pixel_store.h"

class X11Picture;

// What a window's client area or a picture box makes inside it: the one
// Container of the X11 host, which both answer through. Labels and buttons
// are drawn only in a box; in the client area they keep what they are told
// and show nothing.
class X11Children {
 public:
  // box: the picture box they lie in, or null for the window's client area.
  X11Children(X11Canvas& canvas, X11Picture* box) : canvas_(canvas), box_(box) {}

  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) const;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) const;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) const;

 private:
  X11Canvas& canvas_;
  X11Picture* box_;
};

class X11Picture final : public Picture {
 public:
  // parent: the picture it lies in, or null for one in the window's client area.
  X11Picture(X11Canvas& canvas, X11Picture* parent, const std::string& name, WindowEvents* events);
  X11Picture(const X11Picture&) = delete;
  X11Picture& operator=(const X11Picture&) = delete;
  ~X11Picture() override;

  Surface& Image() override { return image_; }
  void SetBorder(bool border) override;
  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return frame_.Bounds(); }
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

  // The labels and buttons in the box; once the window shows, they are drawn.
  BoxControls& Controls() { return controls_; }
  void ShowControls() { controls_.Show(); }
  // A press of the first button at (x, y) of the window; true when a control took it.
  bool PressControls(int x, int y);

 private:
  FrameRateOverlay* FiguresOver() const;

  X11Canvas& canvas_;
  X11Picture* parent_;
  XImagePixelStore* store_;  // owned by image_
  Surface image_;
  WindowEvents* events_;
  BoxFrame frame_;
  BoxControls controls_;
};
