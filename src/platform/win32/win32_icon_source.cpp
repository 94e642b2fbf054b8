#include "platform/win32/win32_icon_source.h"

#include <shellapi.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/icon_directory.h"
#include "platform/win32/dib_draw.h"
#include "platform/win32/utf.h"

namespace {

// Draws the icon over the whole of the target, masked over what is there,
// then destroys it. An image of another size is stretched without merging
// pixels into black.
bool DrawAndDestroy(HICON icon, Surface& target) {
  bool drawn = false;
  {
    const DibDraw draw(target);
    if (HDC dc = draw.Dc()) {
      const int oldMode = SetStretchBltMode(dc, kGdiColorOnColor);
      drawn = DrawIconEx(dc, 0, 0, icon, target.Width(), target.Height(), 0, nullptr, DI_NORMAL);
      SetStretchBltMode(dc, oldMode);
    }
  }
  DestroyIcon(icon);
  return drawn;
}

// Finds icon group `index` in the order the shell's extraction counts groups
// (the resource directory's: named groups first, then by number).
struct GroupSearch {
  int index;
  int seen = 0;
  std::vector<int> edges;
};

BOOL CALLBACK ReadGroupIfWanted(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
  auto& search = *reinterpret_cast<GroupSearch*>(param);
  if (search.seen++ != search.index) return TRUE;
  HRSRC found = FindResourceW(module, name, type);
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* bytes = loaded ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
  if (bytes) {
    search.edges =
        IconImageEdges({bytes, SizeofResource(module, found)}, IconDirectoryKind::ResourceGroup);
  }
  return FALSE;
}

// The image sizes of icon `index` of an executable; none when its resources
// cannot be read (a 16-bit program, say).
std::vector<int> ExecutableIconEdges(const wchar_t* path, int index) {
  HMODULE module = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return {};
  GroupSearch search{index, 0, {}};
  EnumResourceNamesW(module, RT_GROUP_ICON, ReadGroupIfWanted, reinterpret_cast<LONG_PTR>(&search));
  FreeLibrary(module);
  return search.edges;
}

// Reads exactly `size` bytes at the file's current position.
bool ReadBytes(HANDLE file, std::uint8_t* into, DWORD size) {
  DWORD read = 0;
  return ReadFile(file, into, size, &read, nullptr) && read == size;
}

// The image sizes an icon file lists.
std::vector<int> IconFileEdges(const wchar_t* path) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::vector<std::uint8_t> directory(IconDirectoryBytes(0, IconDirectoryKind::File));
  std::vector<int> edges;
  if (ReadBytes(file, directory.data(), static_cast<DWORD>(directory.size()))) {
    const int count = directory[4] | (directory[5] << 8);
    const std::size_t header = directory.size();
    directory.resize(IconDirectoryBytes(count, IconDirectoryKind::File));
    if (ReadBytes(file, directory.data() + header, static_cast<DWORD>(directory.size() - header))) {
      edges = IconImageEdges(directory, IconDirectoryKind::File);
    }
  }
  CloseHandle(file);
  return edges;
}

// The size to ask Windows for: the image to draw from, or the target's own
// size when the sizes are not known (Windows then picks the nearest).
int EdgeToAskFor(const std::vector<int>& edges, int wanted) {
  const int edge = EdgeToLoad(edges, wanted);
  return edge != 0 ? edge : wanted;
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
  const wchar_t* wide = WideOf(path);
  const int edge = EdgeToAskFor(ExecutableIconEdges(wide, index), target.Width());
  HICON icon = nullptr;
  const UINT made = PrivateExtractIconsW(wide, index, edge, edge, &icon, nullptr, 1, 0);
  // 0xFFFFFFFF: the file cannot be read; 0: it has no such icon.
  if (made == 0 || made == 0xFFFFFFFF || !icon) return false;
  return DrawAndDestroy(icon, target);
}

bool Win32IconSource::DrawIconFile(const std::string& path, Surface& target) {
  const wchar_t* wide = WideOf(path);
  const int edge = EdgeToAskFor(IconFileEdges(wide), target.Width());
  auto* icon =
      static_cast<HICON>(LoadImageW(nullptr, wide, IMAGE_ICON, edge, edge, LR_LOADFROMFILE));
  if (!icon) return false;
  return DrawAndDestroy(icon, target);
}
