// Icons of executables and icon files, each loaded from its image of the
// target's size (or the nearest larger) and drawn straight into a surface's
// DIB section at that size.
#pragma once

#include <string>

#include "platform/icon_source.h"
#include "platform/win32/windows_api.h"

class Win32IconSource final : public IconSource {
 public:
  explicit Win32IconSource(HINSTANCE instance) : instance_(instance) {}
  int CountIcons(const std::string& path) override;
  bool DrawIcon(const std::string& path, int index, Surface& target) override;
  bool DrawIconFile(const std::string& path, Surface& target) override;

 private:
  // The path in UTF-16, valid until the next call; its storage is kept from
  // icon to icon.
  const wchar_t* WideOf(const std::string& path);

  HINSTANCE instance_;
  std::wstring widePath_;
};
