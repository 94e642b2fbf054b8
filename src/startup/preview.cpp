/*
 * Draws the program's icon into a picture that fills the preview window. Create must run before
 * Run, which uses the window and picture it makes; between the two, start-up can give the window
 * its parent. Run draws into the image first and shows the window after.
 */
#include "startup/preview.h"

#include "common/screen_scale.h"
#include "platform/numeric.h"

Rect PreviewImageRect(int w, int h) {
  const int imageW = RoundHalfEven(0.6 * w);
  const int imageH = RoundHalfEven(0.6 * h);
  const int left = RoundHalfEven((w - imageW) / 2.0);
  const int top = RoundHalfEven((h - imageH) / 2.0);
  // Right and bottom are sums, not rounded separately, so the size stays exact: w = 101 gives
  // imageW 61 and left 20, so right is 81.
  return {left, top, left + imageW, top + imageH};
}

PreviewForm::PreviewForm(Host& host, DialogKit& kit) : host_(host), kit_(kit) {}

PreviewForm::~PreviewForm() = default;

Window& PreviewForm::Create() {
  window_ = host_.CreateWindow({"", WindowKind::Popup, PreviewBackColor}, this);
  face_ = window_->CreatePicture("Pikrim_X", nullptr);
  return *window_;
}

void PreviewForm::Run(int w, int h) {
  window_->SetBounds(0, 0, w, h);
  face_->SetBounds(0, 0, w, h);
  face_->Image().SetBackColor(PreviewBackColor);
  DrawImage1(PreviewImageRect(w, h));
  window_->Show();
  face_->Refresh();
}

const Surface& PreviewForm::Image() const { return face_->Image(); }

// Image1 stretches the icon, drawn over the form's grey at the screen's icon
// size, to its own size.
void PreviewForm::DrawImage1(const Rect& at) {
  const int edge = IconBufferSize(ScreenScale(host_.Dpi()));
  std::unique_ptr<Surface> icon = host_.CreateSurface("Image1");
  icon->Resize(edge, edge);
  icon->SetBackColor(PreviewBackColor);
  kit_.DrawProgramIcon(*icon, 0, 0, edge);
  StretchBlt(face_->Image(), at.left, at.top, at.Width(), at.Height(), *icon, 0, 0, edge, edge,
             Rop::SRCCOPY);
}
