/*
 * Checks how the rule under test picks, from the icon files a scan meets, one file to list for an
 * icon in a theme. The fixture hands paths in scan order to a new rule along with the wanted size,
 * then compares the written list and, in some tests, the count of finds. The functions that judge
 * a path or name by its text are tested apart, without a rule. The last test drives one rule by
 * hand through two scans, with Examine for the files and Finish at the end.
 */
#include "iconlist/theme_icons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "iconlist/rule_listing.h"
#include "platform/fakes/memory_files.h"

namespace {

using Strings = std::vector<std::string>;

const Strings kRoots = {"/home/u/.icons/", "/home/u/.local/share/icons/", "/usr/share/icons/",
                        "/usr/share/pixmaps/"};

// Feeds the files to the rule as the scan meets them and gives the list it writes.
class ThemeIconsTest : public testing::Test {
 protected:
  // Each call makes a new rule, so one test can list the same paths for two sizes. The order of
  // met matters: it settles ties and the order of the records.
  Strings Listed(const Strings& met, int wanted = 48) {
    ThemeIconRule rule(files, kRoots, wanted);
    return ListedByRule(rule, files, met, found);
  }

  MemoryFiles files{"C:\\Pikrim", std::nullopt};
  // Passed on by Listed, so a test reads it after that call.
  int found = 0;
};

TEST(IsThemeIconKind, TestsTheLastThreeCharactersForTheFourImageKinds) {
  // Case is ignored and no dot is asked for: "apng" passes because it ends in "png".
  for (const char* path : {"a.png", "a.SVG", "a.Xpm", "a.ico", "apng"}) {
    EXPECT_TRUE(IsThemeIconKind(path)) << path;
  }
  // "a.svgz" ends in "vgz" and fails. "pn" and the empty path have fewer than three characters to
  // test.
  for (const char* path : {"a.svgz", "a.exe", "a.theme", "icon-theme.cache", "pn", ""}) {
    EXPECT_FALSE(IsThemeIconKind(path)) << path;
  }
}

TEST(ThemeIconName, DropsTheKindAndTheSymbolicPngSuffix) {
  EXPECT_EQ(ThemeIconName("gvim.png"), "gvim");
  // Just the last suffix goes, so ".q16" stays part of the name.
  EXPECT_EQ(ThemeIconName("display-im6.q16.png"), "display-im6.q16");
  // Both ".png" and ".symbolic" go, which gives this PNG the same name as the SVG below.
  EXPECT_EQ(ThemeIconName("alarm-symbolic.symbolic.png"), "alarm-symbolic");
  EXPECT_EQ(ThemeIconName("alarm-symbolic.svg"), "alarm-symbolic");
  // With no dot before the kind, three characters go instead of four.
  EXPECT_EQ(ThemeIconName("apng"), "a");
}

TEST_F(ThemeIconsTest, ListsOneFilePerIconAndThemeOfTheBestSize) {
  // For the wanted 48, the exact size beats the smaller 16 and 32, the larger 64 and the scalable
  // file. In locolor the 32 is all there is, so it serves although it is too small.
  const Strings listed = Listed({
      "/usr/share/icons/hicolor/16x16/apps/gvim.png",
      "/usr/share/icons/hicolor/32x32/apps/gvim.png",
      "/usr/share/icons/hicolor/48x48/apps/gvim.png",
      "/usr/share/icons/hicolor/64x64/apps/gvim.png",
      "/usr/share/icons/hicolor/scalable/apps/gvim.svg",
      "/usr/share/icons/locolor/32x32/apps/gvim.png",
  });
  EXPECT_EQ(listed, (Strings{"/usr/share/icons/hicolor/48x48/apps/gvim.png",
                             "/usr/share/icons/locolor/32x32/apps/gvim.png"}));
  EXPECT_EQ(found, 2);  // the counter counts icons, not their sizes
}

TEST_F(ThemeIconsTest, ScalableServesWhereNoSizeIsLargeEnough) {
  const Strings met = {"/usr/share/icons/Adwaita/16x16/legacy/edit-copy.png",
                       "/usr/share/icons/Adwaita/24x24/legacy/edit-copy.png",
                       "/usr/share/icons/Adwaita/scalable/legacy/edit-copy.svg"};
  EXPECT_EQ(Listed(met, 48), Strings{met[2]});
  // For 20 the 24x24 file is large enough and beats the scalable one; for 48 above, both sizes
  // fall short.
  EXPECT_EQ(Listed(met, 20), Strings{met[1]});
}

TEST_F(ThemeIconsTest, RecordsFollowTheOrderInWhichTheChosenFilesWereMet) {
  // Icon b is met first, at 16, but its chosen 48 file comes after that of a. So a is listed
  // before b: replacing a choice also moves the record's place.
  const Strings listed = Listed({
      "/usr/share/icons/hicolor/16x16/apps/b.png",
      "/usr/share/icons/hicolor/16x16/apps/a.png",
      "/usr/share/icons/hicolor/48x48/apps/a.png",
      "/usr/share/icons/hicolor/48x48/apps/b.png",
      "/usr/share/icons/hicolor/48x48/apps/c.png",
  });
  EXPECT_EQ(listed, (Strings{"/usr/share/icons/hicolor/48x48/apps/a.png",
                             "/usr/share/icons/hicolor/48x48/apps/b.png",
                             "/usr/share/icons/hicolor/48x48/apps/c.png"}));
}

TEST_F(ThemeIconsTest, AThemeInSeveralFoldersIsOneAndTheFirstScannedWinsATie) {
  // Both 48x48 files belong to the one theme hicolor and fit equally well, so the earlier stays.
  // The 256x256 file is larger than needed and does not replace it.
  const Strings listed = Listed({
      "/home/u/.local/share/icons/hicolor/48x48/apps/mine.png",
      "/usr/share/icons/hicolor/48x48/apps/mine.png",
      "/usr/share/icons/hicolor/256x256/apps/mine.png",
  });
  EXPECT_EQ(listed, Strings{"/home/u/.local/share/icons/hicolor/48x48/apps/mine.png"});
}

TEST_F(ThemeIconsTest, PixmapsAndLooseFilesInAnIconFolderAreOneThemeWithoutSizes) {
  const Strings listed = Listed({
      "/usr/share/icons/debian.png",
      "/usr/share/pixmaps/debian.xpm",
      "/usr/share/pixmaps/python3.xpm",
      "/usr/share/pixmaps/pstree16.xpm",
      "/usr/share/pixmaps/48x48/python3.png",
  });
  // The two debian files tie, and the first met stays. The python3 file under 48x48 replaces the
  // loose one met before it, and so comes after pstree16, whose digits stay part of its name.
  EXPECT_EQ(listed, (Strings{"/usr/share/icons/debian.png", "/usr/share/pixmaps/pstree16.xpm",
                             "/usr/share/pixmaps/48x48/python3.png"}));
}

TEST(IsSymbolicIcon, TellsEveryFormOfASymbolicIconFromNamesThatOnlyHoldTheWord) {
  for (const char* name :
       {"alarm-symbolic.svg", "alarm-symbolic.symbolic.png", "a-symbolic.xpm",
        "go-next-symbolic-rtl.symbolic.png", "go-next-symbolic-rtl.svg", "go-next-symbolic-ltr.png",
        "go-next-symbolic-ltr.symbolic.png", "glyph.symbolic.png"}) {
    EXPECT_TRUE(IsSymbolicIcon(name)) << name;
  }
  // The word counts only after a hyphen or dot and at the end of the name, or followed there by
  // "-rtl" or "-ltr". Hence "symbolic.svg" and "emblem-symbolic-link.png" are ordinary icons.
  for (const char* name : {"alarm.png", "emblem-symbolic-link.png", "symbolic.svg", "asymbolic.svg",
                           "symbolic-rtl.png", "go-next-symbolic-rtl-big.png", "go-next-rtl.png",
                           "a.symbolic-x.png"}) {
    EXPECT_FALSE(IsSymbolicIcon(name)) << name;
  }
}

// A symbolic icon is a one-colour glyph for the desktop to recolour: only full-colour ones show.
TEST_F(ThemeIconsTest, SymbolicIconsAreNotListed) {
  const Strings listed = Listed({
      "/usr/share/icons/Adwaita/16x16/status/alarm-symbolic.symbolic.png",
      "/usr/share/icons/Adwaita/scalable/status/alarm-symbolic.svg",
      "/usr/share/icons/Adwaita/16x16/actions/go-next-symbolic-rtl.symbolic.png",
      "/usr/share/icons/Adwaita/scalable/actions/go-next-symbolic-rtl.svg",
      "/usr/share/icons/Adwaita/32x32/status/alarm.png",
      "/usr/share/icons/Adwaita/32x32/emblems/emblem-symbolic-link.png",
  });
  EXPECT_EQ(listed, (Strings{"/usr/share/icons/Adwaita/32x32/status/alarm.png",
                             "/usr/share/icons/Adwaita/32x32/emblems/emblem-symbolic-link.png"}));
  // Symbolic icons are left out of the count as well as the list.
  EXPECT_EQ(found, 2);
}

// The home's ".icons" holds themes as an "icons" folder does, and is searched first.
TEST_F(ThemeIconsTest, TheHomesDotIconsFolderHoldsThemes) {
  // Five files give three records: hicolor and the loose files are each one theme across both
  // roots, while Mine is a theme of its own with its own mine.png.
  const Strings listed = Listed({
      "/home/u/.icons/hicolor/48x48/apps/mine.png",
      "/home/u/.icons/Mine/48x48/apps/mine.png",
      "/home/u/.icons/loose.png",
      "/usr/share/icons/hicolor/48x48/apps/mine.png",
      "/usr/share/icons/loose.png",
  });
  EXPECT_EQ(listed,
            (Strings{"/home/u/.icons/hicolor/48x48/apps/mine.png",
                     "/home/u/.icons/Mine/48x48/apps/mine.png", "/home/u/.icons/loose.png"}));
}

TEST_F(ThemeIconsTest, OtherFilesAreNotIcons) {
  EXPECT_EQ(
      Listed({"/usr/share/icons/hicolor/index.theme", "/usr/share/icons/hicolor/icon-theme.cache",
              "/usr/share/icons/hicolor/scalable/apps/display.svgz"}),
      Strings{});
  EXPECT_EQ(found, 0);
}

// A path too long for a record is never listed cut; another file of the icon serves.
TEST_F(ThemeIconsTest, APathNoRecordCanHoldGivesWayToAnotherFileOfTheIcon) {
  // The full path comes to 267 characters. Its 48x48 folder would otherwise make it the better
  // choice over the 16x16 file.
  const std::string longFolder = "/usr/share/icons/hicolor/48x48/" + std::string(230, 'd') + "/";
  files.SetUnencodable(longFolder + "a.png");
  const Strings listed =
      Listed({longFolder + "a.png", "/usr/share/icons/hicolor/16x16/apps/a.png"});
  EXPECT_EQ(listed, Strings{"/usr/share/icons/hicolor/16x16/apps/a.png"});
}

TEST_F(ThemeIconsTest, EachScanStartsAfresh) {
  ThemeIconRule rule(files, kRoots, 48);
  // This scan ends without a list. Were its 48x48 choice kept, the 16x16 file of the next scan
  // would lose to it.
  rule.Examine("/usr/share/icons/hicolor/48x48/apps/a.png", nullptr);
  rule.Finish(nullptr);
  const std::unique_ptr<IconListWriter> list = CreateIconList(files);
  EXPECT_EQ(rule.Examine("/usr/share/icons/hicolor/16x16/apps/a.png", list.get()),
            IconFileRule::Verdict::Found);
  // The best file is known only once the scan has ended, so the list is read after Finish.
  rule.Finish(list.get());
  EXPECT_EQ(*files.Contents(list->Path()),
            MakeListRecord("/usr/share/icons/hicolor/16x16/apps/a.png"));
}

}  // namespace
