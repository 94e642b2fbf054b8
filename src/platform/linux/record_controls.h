// Labels and buttons where the X11 host draws no controls: each keeps what it
// is told, so a window that has them works, showing nothing of them.
#pragma once

#include <string>

#include "platform/host.h"

template <typename Base>
class RecordControl final : public Base {
 public:
  void SetBounds(int x, int y, int w, int h) override { bounds_ = {x, y, x + w, y + h}; }
  Rect Bounds() const override { return bounds_; }
  void SetText(const std::string& text) override { text_ = text; }
  const std::string& Text() const override { return text_; }
  void SetFont(const FontSpec&) override {}
  NativeHandle Handle() const override { return 0; }

 private:
  Rect bounds_;
  std::string text_;
};
