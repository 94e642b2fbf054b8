/*
 * Backs the dialog controls with plain records that a test can drive and read. Each Create call
 * hands ownership to the caller and keeps a plain pointer under the control's name, which the
 * typed lookups and the hand-pointer search go through. User actions are ordinary calls that
 * change the value first and then run the stored handlers, so a handler reads the new state.
 * Drawing calls paint simple shapes on the given surface, and the colour dialog answers at once
 * with the colour set beforehand.
 */
#include "platform/fakes/test_dialog_kit.h"

#include <algorithm>

TestScrollBar::TestScrollBar(std::string name, ScrollEvents events)
    : TestControl(std::move(name)), events_(std::move(events)) {}

// Clamps the current value again: a value of 80 becomes 50 under the range 0 to 50. No handler
// runs. min must not exceed max, as std::clamp requires.
void TestScrollBar::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void TestScrollBar::SetSteps(int small, int large) {
  small_ = small;
  large_ = large;
}

void TestScrollBar::SetValue(int value) { value_ = std::clamp(value, min_, max_); }

// Both handlers run even if clamping leaves the value as it was.
void TestScrollBar::Drag(int value) {
  SetValue(value);
  if (events_.onScroll) events_.onScroll();
  if (events_.onChange) events_.onChange();
}

// The step is clamped too: from 98 with a small step of 5 and a maximum of 100, the value ends at
// 100.
void TestScrollBar::ClickArrow(int direction) {
  SetValue(value_ + direction * small_);
  if (events_.onChange) events_.onChange();
}

std::unique_ptr<ScrollBar> TestDialogKit::CreateScrollBar(Container&, const std::string& name,
                                                          ScrollEvents events) {
  auto made = std::make_unique<TestScrollBar>(name, std::move(events));
  controls_[name] = made.get();
  return made;
}

std::unique_ptr<CheckBox> TestDialogKit::CreateCheckBox(Container&, const std::string& name) {
  auto made = std::make_unique<TestCheckBox>(name);
  controls_[name] = made.get();
  return made;
}

std::unique_ptr<ComboBox> TestDialogKit::CreateComboBox(Container&, const std::string& name) {
  auto made = std::make_unique<TestComboBox>(name);
  controls_[name] = made.get();
  return made;
}

std::unique_ptr<Label> TestDialogKit::CreateClickLabel(Container&, const std::string& name,
                                                       const LabelStyle&,
                                                       std::function<void()> onClick) {
  auto made = std::make_unique<TestClickLabel>(name, std::move(onClick));
  controls_[name] = made.get();
  return made;
}

// Controls of the test host carry their names; others are told apart by kind.
void TestDialogKit::SetHandPointer(Control& control) {
  // Compares addresses, since the map is keyed by name and a Control offers no name here.
  for (const auto& [name, made] : controls_) {
    if (made == &control) {
      handPointers_.insert(name);
      return;
    }
  }
  // Buttons and labels made by the host's containers are not in controls_, so their names come
  // from the control itself.
  if (auto* button = dynamic_cast<TestControl<Button>*>(&control)) {
    handPointers_.insert(button->Name());
  } else if (auto* label = dynamic_cast<TestControl<Label>*>(&control)) {
    handPointers_.insert(label->Name());
  }
}

void TestDialogKit::SetHandPointer(Picture& box) { handPointers_.insert(box.Image().Name()); }

// The answer is not used up: later calls return the same colour until SetNextColor changes it.
std::optional<ColorRef> TestDialogKit::ChooseColor(Window& owner, const ColorRef (&custom)[16]) {
  ++colorDialogs_;
  colorOwner_ = owner.Handle();
  lastCustom_.assign(std::begin(custom), std::end(custom));
  return nextColor_;
}

// A one-pixel frame in the edge's number as colour, enough to tell the kinds apart.
void TestDialogKit::DrawEdge(Surface& target, Rect r, int edge) {
  // The rectangle's right and bottom lie outside it, while FillRect includes both corners, hence
  // the - 1.
  edges_.push_back({target.Name(), r, edge});
  const ColorRef c = static_cast<ColorRef>(edge);
  target.FillRect(r.left, r.top, r.right - 1, r.top, c);
  target.FillRect(r.left, r.bottom - 1, r.right - 1, r.bottom - 1, c);
  target.FillRect(r.left, r.top, r.left, r.bottom - 1, c);
  target.FillRect(r.right - 1, r.top, r.right - 1, r.bottom - 1, c);
}

void TestDialogKit::DrawProgramIcon(Surface& target, int x, int y, int size) {
  const ColorRef c = ColorRefFromPixel(kIconPixel);
  // The margin scales with the size: at 16 it is 4 * 16 / 32 = 2, so 12 by 12 pixels are filled.
  const int inset = kIconInset * size / 32;
  target.FillRect(x + inset, y + inset, x + size - 1 - inset, y + size - 1 - inset, c);
}

template <typename T>
T* TestDialogKit::Named(const std::string& name) const {
  const auto it = controls_.find(name);
  // Gives null for an unknown name and also for a control of another kind.
  return it == controls_.end() ? nullptr : dynamic_cast<T*>(it->second);
}

TestScrollBar* TestDialogKit::ScrollBarNamed(const std::string& name) const {
  return Named<TestScrollBar>(name);
}
TestCheckBox* TestDialogKit::CheckBoxNamed(const std::string& name) const {
  return Named<TestCheckBox>(name);
}
TestComboBox* TestDialogKit::ComboBoxNamed(const std::string& name) const {
  return Named<TestComboBox>(name);
}
TestClickLabel* TestDialogKit::ClickLabelNamed(const std::string& name) const {
  return Named<TestClickLabel>(name);
}
