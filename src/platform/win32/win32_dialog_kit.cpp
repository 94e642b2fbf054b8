/*
 * Makes the settings dialog's controls as child objects of a native window and serves its pointer,
 * colour and drawing requests. The portable objects carry their window as an opaque handle, which
 * HwndOf turns back into an HWND for the Windows side. Drawing goes through a DibDraw over the
 * target surface and is skipped when that has no device context.
 */
#include "platform/win32/win32_dialog_kit.h"

#include "platform/win32/color_dialog.h"
#include "platform/win32/dialog_controls.h"
#include "platform/win32/dib_draw.h"
#include "platform/win32/hand_pointer.h"

namespace {

constexpr int kProgramIcon = 1;  // the icon resource

HWND HwndOf(const Container& in) { return reinterpret_cast<HWND>(in.Handle()); }

HWND HwndOf(const Control& control) { return reinterpret_cast<HWND>(control.Handle()); }

// Draws a 32 x 32 icon at (x, y) of the target, masked over what is there.
void DrawIconAt(HICON icon, Surface& target, int x, int y, int size) {
  // The drawing area is the icon's own square: size 48 at (10, 20) gives {10, 20, 58, 68}.
  const DibDraw draw(target, {x, y, x + size, y + size});
  if (draw.Dc()) DrawIconEx(draw.Dc(), x, y, icon, size, size, 0, nullptr, DI_NORMAL);
}

}  // namespace

std::unique_ptr<ScrollBar> Win32DialogKit::CreateScrollBar(Container& in, const std::string&,
                                                           ScrollEvents events) {
  return std::make_unique<Win32ScrollBar>(HwndOf(in), std::move(events));
}

std::unique_ptr<CheckBox> Win32DialogKit::CreateCheckBox(Container& in, const std::string&) {
  return std::make_unique<Win32CheckBox>(HwndOf(in));
}

std::unique_ptr<ComboBox> Win32DialogKit::CreateComboBox(Container& in, const std::string&) {
  return std::make_unique<Win32ComboBox>(HwndOf(in));
}

std::unique_ptr<Label> Win32DialogKit::CreateClickLabel(Container& in, const std::string&,
                                                        const LabelStyle& style,
                                                        std::function<void()> onClick) {
  return std::make_unique<Win32ClickLabel>(HwndOf(in), style, std::move(onClick));
}

void Win32DialogKit::SetHandPointer(Control& control) { GiveHandPointer(HwndOf(control)); }

void Win32DialogKit::SetHandPointer(Picture& box) { GiveHandPointer(HwndOf(box)); }

std::optional<ColorRef> Win32DialogKit::ChooseColor(Window& owner, const ColorRef (&custom)[16]) {
  return ShowColorDialog(HwndOf(owner), instance_, custom);
}

ColorRef Win32DialogKit::SystemColor(int index) { return GetSysColor(index); }

void Win32DialogKit::DrawEdge(Surface& target, Rect r, int edge) {
  const DibDraw draw(target, {r.left, r.top, r.right, r.bottom});
  if (!draw.Dc()) return;
  // The system call takes a pointer to a RECT, hence this copy. The "::" in front of it matters:
  // without it the name would find this method.
  RECT rect = {r.left, r.top, r.right, r.bottom};
  ::DrawEdge(draw.Dc(), &rect, static_cast<UINT>(edge), BF_RECT);
}

void Win32DialogKit::DrawProgramIcon(Surface& target, int x, int y, int size) {
  // The program's icon has images of 32, 40, 48 and 64 pixels (100 to 200 %);
  // Windows stretches the nearest one to any other size.
  auto icon = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                                            size, size, LR_DEFAULTCOLOR));
  // Without the icon the target stays as it was.
  if (!icon) return;
  DrawIconAt(icon, target, x, y, size);
  // The icon was loaded without LR_SHARED, so it belongs to this method and would leak if not
  // destroyed on each call.
  DestroyIcon(icon);
}
