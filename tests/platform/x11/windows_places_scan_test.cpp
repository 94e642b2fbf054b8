// The scan over real folders with Windows places beside the icon folders:
// each place walked once by the rule of its sort, a share that does not
// answer left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "iconlist/icon_list.h"
#include "iconlist/icon_list_reader.h"
#include "iconlist/rule_by_place.h"
#include "iconlist/scan.h"
#include "iconlist/staged_icon_list.h"
#include "iconlist/theme_icons.h"
#include "platform/fakes/synthetic_icons.h"
#include "platform/x11/posix_files.h"
#include "platform/x11/scan_places.h"
#include "platform/x11/temp_tree.h"

namespace {

using Strings = std::vector<std::string>;

// Answers for no network share and notes which roots it was asked about.
class SilentShareView : public ScanView {
 public:
  Strings probed;
  void ShowFile(const std::string&) override {}
  void ShowCounts(std::int32_t, std::int32_t) override {}
  void LetEventsRun() override {}
  bool NetworkRootAnswers(const std::string& root) override {
    probed.push_back(root);
    return false;
  }
};

// Sets up an icon folder, a Wine prefix with a volume inside its drive_c, and a share.
class WindowsPlacesScanTest : public testing::Test {
 protected:
  WindowsPlacesScanTest() {
    tree.AddFile("icons/hicolor/48x48/apps/gvim.png");
    // The theme rule applies in an icon folder, so a program there is not listed.
    tree.AddFile("icons/hicolor/48x48/apps/tool.exe");
    AddProgram("wine/drive_c/windows/notepad.exe", 1);
    tree.AddFile("wine/drive_c/windows/readme.txt");
    tree.AddFile("wine/drive_c/windows/system32/icon.ico");
    // A program without icons is left out, while the 40 icons of shell32.dll below still give a
    // single entry.
    AddProgram("wine/drive_c/windows/system32/no-icons.exe", 0);
    AddProgram("wine/drive_c/windows/system32/shell32.dll", 40);
    // The folder name of 250 characters makes the whole path longer than 270, and the program is
    // left out although it has an icon.
    AddProgram("wine/drive_c/" + std::string(250, 'd') + "/deep.exe", 1);
    AddProgram("wine/drive_c/usb/setup.exe", 1);  // a volume mounted in the prefix
    AddProgram("share/tool.exe", 1);
  }

  void AddProgram(const std::string& below, int icons) {
    // The file on disk holds only a filler byte; its number of icons comes from the synthetic
    // source, which must know it by the same full path.
    tree.AddFile(below);
    programs.AddFile(tree.Path(below), icons);
  }

  Strings Scan() {
    const std::string icons = tree.Path("icons") + "/";
    // The mount table is made up, so ordinary folders serve as a volume and a share and nothing
    // has to be mounted.
    PosixFiles files(
        ScanPlacesOf({icons}, {tree.Path("wine")},
                     {{tree.Path("wine/drive_c/usb"), "vfat"}, {tree.Path("share"), "cifs"}}),
        tree.Path("cache/pikrim"));
    ThemeIconRule themes(files, {icons}, 48);
    ExecutableIconRule windows(programs);
    // The icon folder gets the theme rule, and the other places fall to the rule for executables.
    RuleByPlace rule({{icons, themes}}, windows);
    const std::unique_ptr<StagedIconList> staged = StagedIconList::Create(files);
    EXPECT_NE(staged, nullptr);
    if (!staged) return {};
    DriveScan scan(files, rule, view, &staged->Writer());
    scan.ScanDrives();
    EXPECT_TRUE(staged->Commit());
    Strings listed;
    const std::unique_ptr<IconListReader> list = OpenIconList(files);
    std::string path;
    for (std::int64_t n = 1; list && n <= list->RecordCount(); ++n) {
      if (list->ReadPath(n, path)) listed.push_back(path);
    }
    return listed;
  }

  TempTree tree;
  SyntheticIcons programs;
  SilentShareView view;
};

TEST_F(WindowsPlacesScanTest, ListsTheIconFoldersThenEveryWindowsPlaceOnce) {
  // The walk of drive_c stops at usb, which is a place of its own. Entered from the prefix, usb
  // would come before windows in byte order; instead setup.exe stands last, and once.
  EXPECT_EQ(Scan(), (Strings{tree.Path("icons/hicolor/48x48/apps/gvim.png"),
                             tree.Path("wine/drive_c/windows/notepad.exe"),
                             tree.Path("wine/drive_c/windows/system32/icon.ico"),
                             tree.Path("wine/drive_c/windows/system32/shell32.dll"),
                             tree.Path("wine/drive_c/usb/setup.exe")}));
  // Only the network root is asked about, and since it does not answer, its tool.exe is missing
  // above.
  EXPECT_EQ(view.probed, (Strings{tree.Path("share") + "/"}));
}

}  // namespace
