// The dialog controls of the test host: records of what they were told, with
// the user's actions (drag, click, type) for a test to play, a scripted colour
// dialog, and a program icon that is a plain pattern.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/fakes/test_host.h"
#include "platform/host.h"

class TestScrollBar : public TestControl<ScrollBar> {
 public:
  TestScrollBar(std::string name, ScrollEvents events);
  void SetRange(int min, int max) override;
  void SetSteps(int small, int large) override;
  void SetValue(int value) override;
  int Value() const override { return value_; }

  int Min() const { return min_; }
  int Max() const { return max_; }
  int SmallStep() const { return small_; }
  int LargeStep() const { return large_; }
  // The user drags the thumb to value: Scroll while dragging, Change at the end.
  void Drag(int value);
  // The user clicks an arrow (+1 right, -1 left): one small step, then Change.
  void ClickArrow(int direction);

 private:
  ScrollEvents events_;
  int min_ = 0, max_ = 100, small_ = 1, large_ = 1, value_ = 0;
};

class TestCheckBox : public TestControl<CheckBox> {
 public:
  using TestControl::TestControl;
  void SetValue(int value) override { value_ = value; }
  int Value() const override { return value_; }
  void Click() { value_ = value_ == 0 ? 1 : 0; }

 private:
  int value_ = 0;
};

class TestComboBox : public TestControl<ComboBox> {
 public:
  using TestControl::TestControl;
  void AddItem(const std::string& text) override { items_.push_back(text); }
  int ItemCount() const override { return static_cast<int>(items_.size()); }
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

class TestClickLabel : public TestControl<Label> {
 public:
  TestClickLabel(std::string name, std::function<void()> onClick)
      : TestControl(std::move(name)), onClick_(std::move(onClick)) {}
  void Click() { onClick_(); }

 private:
  std::function<void()> onClick_;
};

struct EdgeDrawn {
  std::string surface;
  Rect rect;
  int edge;
};

class TestDialogKit : public DialogKit {
 public:
  static constexpr Pixel kIconPixel = 0x00FF40A0;  // the program icon's only colour
  static constexpr int kIconInset = 4;             // its transparent margin

  std::unique_ptr<ScrollBar> CreateScrollBar(Container& in, const std::string& name,
                                             ScrollEvents events) override;
  std::unique_ptr<CheckBox> CreateCheckBox(Container& in, const std::string& name) override;
  std::unique_ptr<ComboBox> CreateComboBox(Container& in, const std::string& name) override;
  std::unique_ptr<Label> CreateClickLabel(Container& in, const std::string& name,
                                          const LabelStyle& style,
                                          std::function<void()> onClick) override;
  void SetHandPointer(Control& control) override;
  void SetHandPointer(Picture& box) override;
  std::optional<ColorRef> ChooseColor(Window& owner, const ColorRef (&custom)[16]) override;
  ColorRef SystemColor(int index) override { return 0x00010101u * static_cast<ColorRef>(index); }
  void DrawEdge(Surface& target, Rect r, int edge) override;
  void DrawProgramIcon(Surface& target, int x, int y, int size) override;

  // What a test arranges: the colour the user picks next (empty: cancel).
  void SetNextColor(std::optional<ColorRef> color) { nextColor_ = color; }

  // What a test reads back. Controls are found by name while they exist.
  TestScrollBar* ScrollBarNamed(const std::string& name) const;
  TestCheckBox* CheckBoxNamed(const std::string& name) const;
  TestComboBox* ComboBoxNamed(const std::string& name) const;
  TestClickLabel* ClickLabelNamed(const std::string& name) const;
  const std::set<std::string>& HandPointers() const { return handPointers_; }
  int ColorDialogs() const { return colorDialogs_; }
  NativeHandle ColorDialogOwner() const { return colorOwner_; }
  const std::vector<ColorRef>& LastCustomColors() const { return lastCustom_; }
  const std::vector<EdgeDrawn>& Edges() const { return edges_; }

 private:
  template <typename T>
  T* Named(const std::string& name) const;

  std::map<std::string, Control*> controls_;
  std::set<std::string> handPointers_;
  std::optional<ColorRef> nextColor_;
  int colorDialogs_ = 0;
  NativeHandle colorOwner_ = 0;
  std::vector<ColorRef> lastCustom_;
  std::vector<EdgeDrawn> edges_;
};
