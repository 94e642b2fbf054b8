// The scan over real folders: the desktop's icon folders walked by the scan's
// rules, one file listed per icon and theme, the list put in place whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "iconlist/icon_list.h"
#include "iconlist/icon_list_reader.h"
#include "iconlist/scan.h"
#include "iconlist/staged_icon_list.h"
#include "iconlist/theme_icons.h"
#include "platform/x11/posix_files.h"
#include "platform/x11/temp_tree.h"

namespace {

using Strings = std::vector<std::string>;

// Receives what the scan reports. `shown` gathers the paths in the order they arrive, while
// `counts` is overwritten by each call, so after a scan it holds the last totals as "found/seen".
// Nothing is cleared in between: after two scans in one test, `shown` holds the paths of both.
class QuietView : public ScanView {
 public:
  Strings shown;
  std::string counts;
  void ShowFile(const std::string& path) override { shown.push_back(path); }
  void ShowCounts(std::int32_t found, std::int32_t seen) override {
    counts = std::to_string(found) + "/" + std::to_string(seen);
  }
  void LetEventsRun() override {}
  bool NetworkRootAnswers(const std::string&) override { return true; }
};

class ThemeIconScanTest : public testing::Test {
 protected:
  // The files differ in just what the rules must tell apart: gvim in two sizes and as an SVG, mine
  // in both the home's and the system's hicolor, a hidden folder, a hidden file, and index.theme,
  // which is no icon. The folder home/pixmaps is named in `roots` but not made here.
  ThemeIconScanTest() {
    tree.AddFile("home/icons/hicolor/48x48/apps/mine.png");
    tree.AddFile("usr/icons/hicolor/16x16/apps/gvim.png");
    tree.AddFile("usr/icons/hicolor/48x48/apps/gvim.png");
    tree.AddFile("usr/icons/hicolor/48x48/apps/mine.png");
    tree.AddFile("usr/icons/hicolor/index.theme");
    tree.AddFile("usr/icons/hicolor/scalable/apps/gvim.svg");
    tree.AddFile("usr/icons/.hidden/48x48/apps/secret.png");
    tree.AddFile("usr/icons/Adwaita/24x24/legacy/.secret.png");
    tree.AddFile("usr/icons/Adwaita/24x24/legacy/edit-copy.png");
    tree.AddFile("usr/pixmaps/debian-logo.png");
    tree.AddFile("usr/pixmaps/python3.xpm");
    // Leads back to usr/icons, so a walk that entered it would meet the same folders again and
    // again.
    std::filesystem::create_symlink("..", tree.Path("usr/icons/hicolor/loop"));
  }

  // Scans as the scan window does: into a temporary file that becomes the list.
  Strings Scan(int wanted = 48) {
    PosixFiles files(FixedPlaces(roots), tree.Path("cache/pikrim"));
    // The list goes first, so that what is read back below comes from this scan and not from an
    // earlier one in the same tree.
    DeleteIconList(files);
    const std::unique_ptr<StagedIconList> staged = StagedIconList::Create(files);
    // An ASSERT cannot be used in a function that returns a value, so a failed Create is reported
    // here and the null pointer is checked for below.
    EXPECT_NE(staged, nullptr);
    ThemeIconRule rule(files, roots, wanted);
    DriveScan scan(files, rule, view, staged ? &staged->Writer() : nullptr);
    scan.ScanDrives();
    if (staged) {
      EXPECT_TRUE(staged->Commit());
    }
    std::error_code missing;
    // Taken before CheckIconList gets to the file. If the file is missing, file_size gives the
    // largest uintmax_t, so a length of 0 does show that an empty list is there.
    listBytes = std::filesystem::file_size(tree.Path("cache/pikrim/ピクリム.pth"), missing);
    Strings listed;
    if (!CheckIconList(files)) return listed;
    const std::unique_ptr<IconListReader> list = OpenIconList(files);
    std::string path;
    // Records are numbered from 1, so the last one is RecordCount() itself.
    for (std::int64_t n = 1; n <= list->RecordCount(); ++n) {
      if (list->ReadPath(n, path)) listed.push_back(path);
    }
    return listed;
  }

  // Must stay declared before `roots`, whose initial value is built from its paths.
  TempTree tree;
  Strings roots = {tree.Path("home/icons") + "/", tree.Path("home/pixmaps") + "/",
                   tree.Path("usr/icons") + "/", tree.Path("usr/pixmaps") + "/"};
  QuietView view;
  std::uintmax_t listBytes = 0;  // the list's length when the scan had put it in place
};

// Home's mine.png wins over the system's because its folder comes earlier in `roots`; of the three
// gvim files the 48x48 one fits the wanted size. Seen are nine plain files and the link, which
// makes the 10 in "5/10".
TEST_F(ThemeIconScanTest, ListsEachIconOnceFromTheIconFoldersInTheirOrder) {
  EXPECT_EQ(Scan(), (Strings{tree.Path("home/icons/hicolor/48x48/apps/mine.png"),
                             tree.Path("usr/icons/Adwaita/24x24/legacy/edit-copy.png"),
                             tree.Path("usr/icons/hicolor/48x48/apps/gvim.png"),
                             tree.Path("usr/pixmaps/debian-logo.png"),
                             tree.Path("usr/pixmaps/python3.xpm")}));
  EXPECT_TRUE(std::filesystem::is_regular_file(tree.Path("cache/pikrim/ピクリム.pth")));
  EXPECT_FALSE(std::filesystem::exists(tree.Path("cache/pikrim/ピクリム.pth.tmp")));
  // Every file but the hidden ones is seen; the link to a folder is seen, not entered.
  EXPECT_EQ(view.counts, "5/10");
  EXPECT_EQ(view.shown.front(), tree.Path("home/icons/hicolor/48x48/apps/mine.png"));
}

// The home's ".icons" is a hidden folder, but as an icon folder of its own it is walked.
TEST_F(ThemeIconScanTest, TheHomesDotIconsFolderIsWalkedFirst) {
  tree.AddFile("home/.icons/hicolor/48x48/apps/gvim.png");
  // Put in front because the order of `roots` decides which of two equal icons is listed.
  roots.insert(roots.begin(), tree.Path("home/.icons") + "/");
  const Strings listed = Scan();
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.front(), tree.Path("home/.icons/hicolor/48x48/apps/gvim.png"));
  EXPECT_EQ(std::ranges::count(listed, tree.Path("usr/icons/hicolor/48x48/apps/gvim.png")), 0)
      << "one theme with the same one in the other icon folders";
}

TEST_F(ThemeIconScanTest, TheWalkMeetsFilesBeforeSubfoldersInByteOrder) {
  tree.AddFile("usr/icons/hicolor/48x48/apps/zz/b.png");
  tree.AddFile("usr/icons/hicolor/48x48/apps/a.png");
  tree.AddFile("usr/icons/hicolor/48x48/apps/c.png");
  Scan();
  const std::string apps = tree.Path("usr/icons/hicolor/48x48/apps/");
  // Counted from the end: the last three paths are scalable's gvim.svg and the two pixmaps, the
  // fourth from last is zz/b.png, and the four before it are the files directly in apps.
  const Strings tail(view.shown.end() - 8, view.shown.end() - 4);
  EXPECT_EQ(tail, (Strings{apps + "a.png", apps + "c.png", apps + "gvim.png", apps + "mine.png"}));
  EXPECT_EQ(view.shown[view.shown.size() - 4], apps + "zz/b.png");
}

TEST_F(ThemeIconScanTest, MissingAndUnreadableFoldersAreLeftOut) {
  std::filesystem::remove_all(tree.Path("usr/pixmaps"));
  // Root reads a folder whatever its permissions, so as root Adwaita stays readable and
  // edit-copy.png is listed too: 3 icons instead of 2.
  if (geteuid() != 0)
    std::filesystem::permissions(tree.Path("usr/icons/Adwaita"), std::filesystem::perms::none);
  const Strings listed = Scan();
  EXPECT_EQ(listed.size(), geteuid() != 0 ? 2u : 3u);
  EXPECT_EQ(listed.back(), tree.Path("usr/icons/hicolor/48x48/apps/gvim.png"));
  // Given back so that the tree can be removed at the end: TempTree restores the permissions of
  // its root only, not of the folders below.
  std::filesystem::permissions(tree.Path("usr/icons/Adwaita"), std::filesystem::perms::owner_all);
}

TEST_F(ThemeIconScanTest, AScanThatFindsNothingLeavesAnEmptyListAndCreatesTheCacheFolder) {
  roots = {tree.Path("nowhere") + "/"};
  EXPECT_EQ(Scan(), Strings{});
  EXPECT_EQ(listBytes, 0u);
}

TEST_F(ThemeIconScanTest, ALaterScanReplacesTheList) {
  Scan();
  std::filesystem::remove_all(tree.Path("usr/pixmaps"));
  // The five icons of the first scan less the two pixmaps.
  EXPECT_EQ(Scan().size(), 3u);
}

}  // namespace
