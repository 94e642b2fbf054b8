// Labels and buttons of a picture box, drawn into its image: a label is its
// background and text, a button a raised box with its caption centred.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host.h"
#include "platform/linux/box_controls.h"

// Only declared here, so the destructors that free a unique_ptr to it are defined in the source
// file, where the type is complete.
class TextFace;

class BoxLabel final : public Label, public BoxControl {
 public:
  BoxLabel(BoxControls& box, const LabelStyle& style);
  ~BoxLabel() override;

  void SetBounds(int x, int y, int w, int h) override;
  // For an automatically sized label these are the fitted bounds, which can differ from the size
  // last set.
  Rect Bounds() const override { return bounds_; }
  void SetText(const std::string& text) override;
  const std::string& Text() const override { return text_; }
  void SetFont(const FontSpec& font) override;
  // The label is only pixels in the box's image, with no native window to give.
  NativeHandle Handle() const override { return 0; }
  void Draw() override;

 private:
  void FitText();
  void Redraw();

  BoxControls& box_;
  LabelStyle style_;
  // Null until SetFont; without it the label draws its background and border but no text.
  std::unique_ptr<TextFace> face_;
  // drawn_ is where the last Draw put the label, and the next one restores the backdrop there.
  Rect bounds_, drawn_;
  std::string text_;
};

class BoxButton final : public Button, public BoxControl {
 public:
  BoxButton(BoxControls& box, std::function<void()> onClick);
  ~BoxButton() override;

  void SetBounds(int x, int y, int w, int h) override;
  Rect Bounds() const override { return bounds_; }
  void SetText(const std::string& text) override;
  const std::string& Text() const override { return text_; }
  void SetFont(const FontSpec& font) override;
  NativeHandle Handle() const override { return 0; }
  void Draw() override;
  // Labels keep the base's answer of false, so a press on one passes to a control beneath.
  bool Press(int x, int y) override;

 private:
  void Redraw();

  BoxControls& box_;
  std::function<void()> onClick_;
  std::unique_ptr<TextFace> face_;
  Rect bounds_;
  std::string text_;
};
