#include "startup/preview.h"

#include "platform/numeric.h"

namespace {

constexpr int kIconSize = 32;

}  // namespace

Rect PreviewImageRect(int w, int h) {
  const int imageW = RoundHalfEven(0.6 * w);
  const int imageH = RoundHalfEven(0.6 * h);
  const int left = RoundHalfEven((w - imageW) / 2.0);
  const int top = RoundHalfEven((h - imageH) / 2.0);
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

// Image1 stretches the icon, drawn over the form's grey, to its own size.
void PreviewForm::DrawImage1(const Rect& at) {
  std::unique_ptr<Surface> icon = host_.CreateSurface("Image1");
  icon->Resize(kIconSize, kIconSize);
  icon->SetBackColor(PreviewBackColor);
  kit_.DrawProgramIcon(*icon, 0, 0);
  StretchBlt(face_->Image(), at.left, at.top, at.Width(), at.Height(), *icon, 0, 0, kIconSize,
             kIconSize, Rop::SRCCOPY);
}
