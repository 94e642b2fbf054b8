#include "platform/win32/win32_dialog_kit.h"

#include "platform/win32/color_dialog.h"
#include "platform/win32/controls.h"
#include "platform/win32/dialog_controls.h"
#include "platform/win32/dib_pixel_store.h"
#include "platform/win32/hand_pointer.h"
#include "platform/win32/picture.h"
#include "platform/win32/window.h"

namespace {

constexpr int kProgramIcon = 1;  // the icon resource

HWND HwndOfContainer(Container& in) {
  if (auto* window = dynamic_cast<Win32Window*>(&in)) return window->Hwnd();
  if (auto* box = dynamic_cast<Win32Picture*>(&in)) return box->Hwnd();
  return nullptr;
}

HWND HwndOfControl(Control& control) {
  if (auto* c = dynamic_cast<Win32Button*>(&control)) return c->Hwnd();
  if (auto* c = dynamic_cast<Win32Label*>(&control)) return c->Hwnd();
  if (auto* c = dynamic_cast<Win32ScrollBar*>(&control)) return c->Hwnd();
  if (auto* c = dynamic_cast<Win32CheckBox*>(&control)) return c->Hwnd();
  if (auto* c = dynamic_cast<Win32ComboBox*>(&control)) return c->Hwnd();
  if (auto* c = dynamic_cast<Win32ClickLabel*>(&control)) return c->Hwnd();
  return nullptr;
}

}  // namespace

std::unique_ptr<ScrollBar> Win32DialogKit::CreateScrollBar(Container& in, const std::string&,
                                                           ScrollEvents events) {
  return std::make_unique<Win32ScrollBar>(HwndOfContainer(in), std::move(events));
}

std::unique_ptr<CheckBox> Win32DialogKit::CreateCheckBox(Container& in, const std::string&) {
  return std::make_unique<Win32CheckBox>(HwndOfContainer(in));
}

std::unique_ptr<ComboBox> Win32DialogKit::CreateComboBox(Container& in, const std::string&) {
  return std::make_unique<Win32ComboBox>(HwndOfContainer(in));
}

std::unique_ptr<Label> Win32DialogKit::CreateClickLabel(Container& in, const std::string&,
                                                        const LabelStyle& style,
                                                        std::function<void()> onClick) {
  return std::make_unique<Win32ClickLabel>(HwndOfContainer(in), style, std::move(onClick));
}

void Win32DialogKit::SetHandPointer(Control& control) { GiveHandPointer(HwndOfControl(control)); }

void Win32DialogKit::SetHandPointer(Picture& box) { GiveHandPointer(HwndOfContainer(box)); }

std::optional<ColorRef> Win32DialogKit::ChooseColor(Window& owner, const ColorRef (&custom)[16]) {
  return ShowColorDialog(reinterpret_cast<HWND>(owner.Handle()), instance_, custom);
}

ColorRef Win32DialogKit::SystemColor(int index) { return GetSysColor(index); }

void Win32DialogKit::DrawEdge(Surface& target, Rect r, int edge) {
  HDC dc = SurfaceDC(target);
  if (!dc) return;
  RECT rect = {r.left, r.top, r.right, r.bottom};
  ::DrawEdge(dc, &rect, static_cast<UINT>(edge), BF_RECT);
  ClearAlpha(target);
}

void Win32DialogKit::DrawProgramIcon(Surface& target, int x, int y, int size) {
  HDC dc = SurfaceDC(target);
  if (!dc) return;
  // The program's icon has images of 32, 40, 48 and 64 pixels (100 to 200 %);
  // Windows stretches the nearest one to any other size.
  auto icon = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                                            size, size, LR_DEFAULTCOLOR));
  if (!icon) return;
  DrawIconEx(dc, x, y, icon, size, size, 0, nullptr, DI_NORMAL);
  DestroyIcon(icon);
  ClearAlpha(target);
}
