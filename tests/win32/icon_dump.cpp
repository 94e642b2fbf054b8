// The shell's answer for the icons of files: for every path of a list (one a
// line, UTF-8), a line of the number of icons ExtractIconW counts (index -1)
// and, when there is one, icon 0 drawn by DrawIconEx at 32 x 32 into a 32-bit
// DIB cleared to black and into one cleared to white: each 1,024 pixels as
// RRGGBB hex, top row first ("-" when nothing was drawn). The same lines come
// from the Linux program's reader (native_icon_dump), to be compared.
//
//   icon_dump.exe LIST OUTPUT
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/win32/utf.h"

namespace {

constexpr int kEdge = 32;

// Icon 0 drawn over a DIB of one colour, as hex; "-" when it cannot be drawn.
std::string DrawnOver(HICON icon, std::uint32_t back) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kEdge, -kEdge, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dc || !dib) return "-";
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int i = 0; i < kEdge * kEdge; ++i) pixels[i] = back;
  HGDIOBJ old = SelectObject(dc, dib);
  const bool drawn = DrawIconEx(dc, 0, 0, icon, kEdge, kEdge, 0, nullptr, DI_NORMAL);
  GdiFlush();
  std::string hex;
  char pixel[8];
  for (int i = 0; drawn && i < kEdge * kEdge; ++i) {
    std::snprintf(pixel, sizeof pixel, "%06x", static_cast<unsigned>(pixels[i] & 0xFFFFFF));
    hex += pixel;
  }
  SelectObject(dc, old);
  DeleteObject(dib);
  DeleteDC(dc);
  return drawn ? hex : "-";
}

void WriteAnswer(const std::wstring& path, std::ofstream& out) {
  const auto count = static_cast<UINT>(
      reinterpret_cast<UINT_PTR>(ExtractIconW(GetModuleHandleW(nullptr), path.c_str(), ~0u)));
  out << count;
  HICON icon = count > 0 ? ExtractIconW(GetModuleHandleW(nullptr), path.c_str(), 0) : nullptr;
  if (icon) {
    out << " " << DrawnOver(icon, 0x000000) << " " << DrawnOver(icon, 0xFFFFFF) << "\n";
    DestroyIcon(icon);
  } else {
    out << " - -\n";
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon_dump.exe LIST OUTPUT\n");
    return 2;
  }
  std::ifstream list(argv[1]);
  std::ofstream out(argv[2], std::ios::binary);
  std::string path;
  int files = 0;
  while (std::getline(list, path)) {
    if (!path.empty() && path.back() == '\r') path.pop_back();
    WriteAnswer(WideFromUtf8(path), out);
    ++files;
  }
  std::printf("icon_dump: %d files\n", files);
  return out ? 0 : 1;
}
