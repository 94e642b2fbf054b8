// A picture box: a rectangle of its window showing a surface of the
// program's memory. Refresh damages what was written since the last one and
// presents the window's surface; the window copies the box's pixels into its
// buffers as each needs them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/linux/box_controls.h"
#include "platform/linux/box_frame.h"
#include "platform/wayland/wayland_canvas.h"

// What a window's client area or a picture box makes inside it. Labels and
// buttons are drawn only in a box; in the client area they keep what they
// are told and show nothing.
class WaylandChildren {
 public:
  // box: the picture box they lie in, or null for the window's client area.
  WaylandChildren(WaylandCanvas& canvas, WaylandPicture* box) : canvas_(canvas), box_(box) {}

  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) const;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) const;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) const;

 private:
  WaylandCanvas& canvas_;
  WaylandPicture* box_;
};

class WaylandPicture final : public Picture {
 public:
  // parent: the picture it lies in, or null for one in the window's client area.
  WaylandPicture(WaylandCanvas& canvas, WaylandPicture* parent, const std::string& name,
                 WindowEvents* events);
  WaylandPicture(const WaylandPicture&) = delete;
  WaylandPicture& operator=(const WaylandPicture&) = delete;
  ~WaylandPicture() override;

  Surface& Image() override { return image_; }
  void SetBorder(bool border) override;
  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return frame_.Bounds(); }
  void Refresh() override;
  std::unique_ptr<Picture> CreatePicture(const std::string& name, WindowEvents* events) override;
  std::unique_ptr<Label> CreateLabel(const std::string& name, const LabelStyle& style) override;
  std::unique_ptr<Button> CreateButton(const std::string& name,
                                       std::function<void()> onClick) override;
  NativeHandle Handle() const override { return 0; }

  // Where the image lies in the window's pixels.
  Rect ImageInWindow() const;
  WindowEvents* Events() const { return events_; }
  // Copies the part of the image within r (window pixels) into a buffer of the window's size.
  void CopyWithin(const PixelRect& r, Pixel* window, int stride) const;

  BoxControls& Controls() { return controls_; }
  void ShowControls() { controls_.Show(); }
  // A press of the first button at (x, y) of the window; true when a control took it.
  bool PressControls(int x, int y);

 private:
  WaylandCanvas& canvas_;
  WaylandPicture* parent_;
  Surface image_;
  WindowEvents* events_;
  BoxFrame frame_;
  BoxControls controls_;
};
