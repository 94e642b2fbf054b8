/*
 * Draws labels and buttons as plain pixels in their box's image. Each control registers itself
 * with the box's control list, which calls it to draw and to take presses. The setters store the
 * new value and redraw at once when the box is shown; before that the value waits for the list's
 * first drawing.
 */
#include "platform/linux/box_labels.h"

#include <algorithm>

#include "platform/linux/text_face.h"

namespace {

constexpr int kEdge = 2;  // a sunken or raised edge: two lines of light and shade
// All of these are greys, so they read the same whichever end red is stored at.
constexpr ColorRef kWhite = 0x00FFFFFF, kLight = 0x00DFDFDF, kFace = 0x00C0C0C0;
constexpr ColorRef kShadow = 0x00808080, kDark = 0x00404040, kBlack = 0;

// Rect leaves out its right and bottom edges while FillRect includes its last pixel, hence the -
// 1: left 5 and right 15 fill columns 5 to 14.
void FillBox(Surface& image, const Rect& r, ColorRef color) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  image.FillRect(r.left, r.top, r.right - 1, r.bottom - 1, color);
}

// One frame line around r: its top and left in `lit`, its bottom and right in `shaded`.
void FrameLine(Surface& image, const Rect& r, ColorRef lit, ColorRef shaded) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  image.FillRect(r.left, r.top, r.right - 1, r.top, lit);
  image.FillRect(r.left, r.top, r.left, r.bottom - 1, lit);
  // Drawn after the lit lines, the shaded ones take over the bottom left and top right corners.
  image.FillRect(r.left, r.bottom - 1, r.right - 1, r.bottom - 1, shaded);
  image.FillRect(r.right - 1, r.top, r.right - 1, r.bottom - 1, shaded);
}

Rect Inset(const Rect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

PixelRect ToPixelRect(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

// The list keeps this address until the destructor removes it, so the box's controls must outlive
// the label.
BoxLabel::BoxLabel(BoxControls& box, const LabelStyle& style) : box_(box), style_(style) {
  box_.Add(this);
}

BoxLabel::~BoxLabel() { box_.Remove(this); }

void BoxLabel::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  FitText();
  Redraw();
}

void BoxLabel::SetText(const std::string& text) {
  text_ = text;
  FitText();
  Redraw();
}

void BoxLabel::SetFont(const FontSpec& font) {
  face_ = TextFace::Find(font, box_.Dpi());
  FitText();
  Redraw();
}

// An automatically sized label is its text as one line, with its border.
void BoxLabel::FitText() {
  // Without a face there is nothing to measure with, so the bounds stay as set until SetFont fits
  // them.
  if (!style_.autoSize || !face_) return;
  const int edges = style_.border ? 2 * kEdge : 0;
  // Text 50 pixels wide in a bordered label gives a width of 54; the top left corner stays put.
  bounds_.right = bounds_.left + face_->LineWidth(text_) + edges;
  bounds_.bottom = bounds_.top + face_->LineHeight() + edges;
}

// What the label covered before shows the box's backdrop again, then the label is drawn anew.
void BoxLabel::Draw() {
  Surface& image = box_.Image();
  // drawn_ still holds the area of the last drawing, while bounds_ may have moved or shrunk since;
  // restoring bounds_ instead would leave old text behind.
  box_.RestoreBackdrop(drawn_);
  drawn_ = bounds_;
  if (!style_.transparent) FillBox(image, bounds_, style_.backColor);
  Rect inside = bounds_;
  if (style_.border) {
    FrameLine(image, bounds_, kShadow, kWhite);
    FrameLine(image, Inset(bounds_, 1), kDark, kLight);
    inside = Inset(bounds_, kEdge);
  }
  if (face_ && inside.Width() > 0 && inside.Height() > 0) {
    face_->Draw(image, ToPixelRect(inside), text_, style_.textColor, style_.wordWrap);
  }
}

void BoxLabel::Redraw() {
  // Until Show has taken the backdrop, a label drawn here would become part of it.
  if (!box_.Shown()) return;
  Draw();
  box_.Refresh();
}

BoxButton::BoxButton(BoxControls& box, std::function<void()> onClick)
    : box_(box), onClick_(std::move(onClick)) {
  box_.Add(this);
}

BoxButton::~BoxButton() { box_.Remove(this); }

void BoxButton::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  Redraw();
}

void BoxButton::SetText(const std::string& text) {
  text_ = text;
  Redraw();
}

void BoxButton::SetFont(const FontSpec& font) {
  face_ = TextFace::Find(font, box_.Dpi());
  Redraw();
}

void BoxButton::Draw() {
  Surface& image = box_.Image();
  // The face fills the whole bounds, so an old caption is gone without restoring the backdrop.
  FillBox(image, bounds_, kFace);
  FrameLine(image, bounds_, kWhite, kBlack);
  FrameLine(image, Inset(bounds_, 1), kLight, kShadow);
  if (!face_) return;
  const Rect inside = Inset(bounds_, kEdge);
  // In a button 100 wide at 0, a caption of 60 starts at 20; one of 120 would start at -10 and is
  // moved to 2, just inside the edge.
  const int left = bounds_.left + (bounds_.Width() - face_->LineWidth(text_)) / 2;
  const int top = bounds_.top + (bounds_.Height() - face_->LineHeight()) / 2;
  const Rect text = {std::max(left, inside.left), std::max(top, inside.top), inside.right,
                     inside.bottom};
  if (text.Width() > 0 && text.Height() > 0) {
    face_->Draw(image, ToPixelRect(text), text_, kBlack, false);
  }
}

bool BoxButton::Press(int x, int y) {
  if (x < bounds_.left || x >= bounds_.right || y < bounds_.top || y >= bounds_.bottom) {
    return false;
  }
  // The click runs on the press itself, and the press counts as taken even without a handler, so
  // nothing beneath hears it.
  if (onClick_) onClick_();
  return true;
}

void BoxButton::Redraw() {
  if (!box_.Shown()) return;
  Draw();
  box_.Refresh();
}
