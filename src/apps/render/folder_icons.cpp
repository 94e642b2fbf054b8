#include "apps/render/folder_icons.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "iconlist/icon_list_reader.h"
#include "iconlist/icon_list_writer.h"
#include "iconlist/scan.h"
#include "iconlist/theme_icons.h"
#include "platform/raster/surface.h"
#include "platform/x11/pixbuf_icon_source.h"
#include "platform/x11/posix_files.h"

namespace {

// The scan runs without a window: nothing to show, no events to serve.
class SilentScanView final : public ScanView {
 public:
  void ShowFile(const std::string&) override {}
  void ShowCounts(std::int32_t, std::int32_t) override {}
  void LetEventsRun() override {}
  bool NetworkRootAnswers(const std::string&) override { return true; }
};

// The folder as the scan's root: absolute, so the list's paths do not hang on
// the working folder, and ended by "/".
std::string RootOf(const std::string& folder) {
  std::error_code ignored;
  std::string root = std::filesystem::absolute(folder, ignored).lexically_normal().string();
  if (!root.ends_with('/')) root += '/';
  return root;
}

}  // namespace

std::int32_t ListFolderIcons(const std::string& folder, int iconEdge, Files& listFiles) {
  const std::unique_ptr<IconListWriter> list = CreateIconList(listFiles);
  if (!list) return 0;
  const std::vector<std::string> roots = {RootOf(folder)};
  PosixFiles files(FixedPlaces(roots), {});
  ThemeIconRule rule(files, roots, iconEdge);
  SilentScanView view;
  DriveScan scan(files, rule, view, list.get());
  scan.ScanDrives();
  return list->RecordCount();
}

bool SomeListedIconDecodes(Files& listFiles) {
  const std::unique_ptr<IconListReader> list = OpenIconList(listFiles);
  if (!list) return false;
  // An icon source of its own, so the display's starts empty as ever; and one plain size,
  // since whether a file decodes does not hang on the size it is drawn at.
  PixbufIconSource icons;
  Surface target("probe");
  target.Resize(32, 32);
  std::string path;
  for (std::int64_t k = 1; k <= list->RecordCount(); ++k) {
    if (!list->ReadPath(k, path)) continue;
    const int count = icons.CountIcons(path);
    for (int i = 0; i < count; ++i) {
      if (icons.DrawIcon(path, i, target)) return true;
    }
  }
  return false;
}
