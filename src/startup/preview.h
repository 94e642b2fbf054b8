// The preview Pikrim_X: a still picture of the program's icon, stretched to
// 60 % of the host window's width and height and centred on light grey.
#pragma once

#include <memory>

#include "platform/host.h"

inline constexpr ColorRef PreviewBackColor = 0x00C0C0C0;  // RGB(192, 192, 192)

// Where Image1 lies in a preview of w x h pixels.
Rect PreviewImageRect(int w, int h);

class PreviewForm : public WindowEvents {
 public:
  PreviewForm(Host& host, DialogKit& kit);
  ~PreviewForm() override;

  // The window, made without showing it, for start-up to re-parent.
  Window& Create();
  // RunPreview: places the window at (0, 0) of its host, w x h, draws the
  // icon into its image and shows it.
  void Run(int w, int h);

  // The window's persistent image: what it paints.
  const Surface& Image() const;

 private:
  void DrawImage1(const Rect& at);

  Host& host_;
  DialogKit& kit_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Picture> face_;
};
