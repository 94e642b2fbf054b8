// The settings dialog's controls and services on Windows.
#pragma once

#include "platform/host.h"
#include "platform/win32/windows_api.h"

// Supplies the settings dialog with native controls, the colour dialog, system colours and edge
// and icon drawing. Each Create method hands its control to the caller, and the kit keeps no list
// of them. Its one piece of state is the module handle given at construction, which loading the
// program's icon and showing the colour dialog both use.
class Win32DialogKit final : public DialogKit {
 public:
  explicit Win32DialogKit(HINSTANCE instance) : instance_(instance) {}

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
  ColorRef SystemColor(int index) override;
  void DrawEdge(Surface& target, Rect r, int edge) override;
  void DrawProgramIcon(Surface& target, int x, int y, int size) override;

 private:
  HINSTANCE instance_;
};
