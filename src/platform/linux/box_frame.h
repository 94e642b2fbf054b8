// Where a picture box of a Linux host lies: its bounds in its container, and
// its image inside its single sunken border (two pixels) when it has one.
#pragma once

#include "platform/host.h"

class BoxFrame {
 public:
  // Both size the image to the box less its border.
  void SetBorder(bool border, Surface& image) {
    border_ = border;
    SetBounds(bounds_.left, bounds_.top, bounds_.Width(), bounds_.Height(), image);
  }
  void SetBounds(int x, int y, int w, int h, Surface& image) {
    bounds_ = {x, y, x + w, y + h};
    const int inset = border_ ? 2 * kBorder : 0;
    image.Resize(w - inset, h - inset);
  }
  Rect Bounds() const { return bounds_; }
  // Where the image lies in the window's pixels, the container's image lying at `container`.
  Rect ImageIn(const Rect& container, const Surface& image) const {
    const int inset = border_ ? kBorder : 0;
    const int left = container.left + bounds_.left + inset;
    const int top = container.top + bounds_.top + inset;
    return {left, top, left + image.Width(), top + image.Height()};
  }

 private:
  static constexpr int kBorder = 2;

  Rect bounds_;
  bool border_ = false;
};
