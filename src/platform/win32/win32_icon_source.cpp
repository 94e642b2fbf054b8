#include "platform/win32/win32_icon_source.h"

#include <shellapi.h>

#include "platform/win32/dib_draw.h"
#include "platform/win32/utf.h"

namespace {

// Draws the icon at (0, 0) of the target at the system's icon size, masked
// over what is there.
bool DrawAtOrigin(HICON icon, Surface& target) {
  const DibDraw draw(target);
  return draw.Dc() &&
         DrawIconEx(draw.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}

bool DrawAndDestroy(HICON icon, Surface& target) {
  const bool drawn = DrawAtOrigin(icon, target);
  DestroyIcon(icon);
  return drawn;
}

}  // namespace

const wchar_t* Win32IconSource::WideOf(const std::string& path) {
  WideFromUtf8(path, widePath_);
  return widePath_.c_str();
}

int Win32IconSource::CountIcons(const std::string& path) {
  const auto count = reinterpret_cast<UINT_PTR>(ExtractIconW(instance_, WideOf(path), UINT(-1)));
  return count > 0x7FFFFFFF ? 0 : static_cast<int>(count);
}

bool Win32IconSource::DrawIcon(const std::string& path, int index, Surface& target) {
  HICON icon = ExtractIconW(instance_, WideOf(path), static_cast<UINT>(index));
  // ExtractIcon gives 1 for a file that is not an executable or icon file.
  if (!icon || reinterpret_cast<UINT_PTR>(icon) == 1) return false;
  return DrawAndDestroy(icon, target);
}

bool Win32IconSource::DrawIconFile(const std::string& path, Surface& target) {
  auto* icon =
      static_cast<HICON>(LoadImageW(nullptr, WideOf(path), IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
  if (!icon) return false;
  return DrawAndDestroy(icon, target);
}
