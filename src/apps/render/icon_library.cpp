/*
 * Puts each synthetic path into the file tree and the icon source alike and lists it through the
 * scan's own writer, so the list names only paths that both know.
 */
#include "apps/render/icon_library.h"

#include <cstdio>
#include <string>

#include "iconlist/icon_list_writer.h"

namespace {

constexpr int kLibraries = 40;

void List(IconListWriter& list, MemoryFiles& files, SyntheticIcons& icons, const std::string& path,
          int count) {
  files.AddFile(path, {});
  icons.AddFile(path, count);
  list.Write(path);
}

}  // namespace

void AddIconLibrary(MemoryFiles& files, SyntheticIcons& icons) {
  const std::unique_ptr<IconListWriter> list = CreateIconList(files);
  if (!list) return;
  for (int i = 1; i <= kLibraries; ++i) {
    char path[32];
    std::snprintf(path, sizeof path, "C:\\Icons\\lib%02d.dll", i);
    // 7 and 12 share no factor, so twelve libraries in a row cover each count once.
    List(*list, files, icons, path, 1 + (i * 7) % 12);  // 8, 3, 10, 5, 12, ...: every count 1..12
    if (i == 10) List(*list, files, icons, "C:\\Icons\\star.ico", 1);
    if (i == 30) List(*list, files, icons, "C:\\Icons\\Moon.ICO", 1);
  }
}
