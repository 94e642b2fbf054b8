#include "apps/render/folder_icons.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "iconlist/icon_list_writer.h"
#include "iconlist/scan.h"
#include "iconlist/theme_icons.h"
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
