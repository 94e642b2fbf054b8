// A picture box: a rectangle of its window showing a surface whose pixels
// are an XImage. Refresh puts what was written since the last one; an
// exposure puts the exposed part again.
#pragma once

#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/x11/ximage_pixel_store.h"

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

 private:
  static constexpr int kBorder = 2;

  X11Window& window_;
  X11Picture* parent_;
  XImagePixelStore* store_;  // owned by image_
  Surface image_;
  WindowEvents* events_;
  Rect bounds_;
  bool border_ = false;
};
