/*
 * Checks that a rule made of other rules keeps, for each place, the files that place's own rule
 * would keep, in the order walked. The fixture gives fake icon counts to four files; Listed builds
 * the rules, feeds them the paths through ListedByRule and returns the paths read back from the
 * list. The paths are plain strings that are not added to the in-memory files, so the expected
 * results rest on path names and the counts given here.
 */
#include "iconlist/rule_by_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "iconlist/rule_listing.h"
#include "iconlist/theme_icons.h"
#include "platform/fakes/memory_files.h"
#include "platform/fakes/synthetic_icons.h"

namespace {

using Strings = std::vector<std::string>;

const Strings kThemeRoots = {"/usr/share/icons/", "/usr/share/pixmaps/"};

// The icon folders by the themes' rule, the Windows places by the six kinds'
// rule over icons a test gives each file.
class RuleByPlaceTest : public testing::Test {
 protected:
  RuleByPlaceTest() {
    icons.AddFile("/home/u/.wine/drive_c/windows/notepad.exe", 2);
    icons.AddFile("/home/u/.wine/drive_c/windows/system32/shell32.dll", 300);
    icons.AddFile("/media/c/Windows/regedit.exe", 1);
    // Has an icon but lies under a theme root, so it shows that the executables' rule has no say
    // there.
    icons.AddFile("/usr/share/icons/hicolor/48x48/apps/tool.exe", 1);
  }

  // Feeds the files to the rule as the scan meets them and gives the list it writes.
  Strings Listed(const Strings& met) {
    ThemeIconRule themes(files, kThemeRoots, 48);
    // Takes the paths that lie under neither theme root, wherever their drive is mounted.
    ExecutableIconRule windows(icons);
    std::vector<RuleByPlace::Place> places;
    for (const std::string& root : kThemeRoots) places.push_back({root, themes});
    RuleByPlace rule(std::move(places), windows);
    return ListedByRule(rule, files, met, found);
  }

  MemoryFiles files{"C:\\Pikrim", std::nullopt};
  SyntheticIcons icons;
  int found = 0;
};

TEST_F(RuleByPlaceTest, EachPlaceKeepsTheFilesOfItsOwnRuleInTheOrderWalked) {
  // The 16x16 gvim.png loses to the 48x48 one, the size Listed asks for. logo.png is an image in a
  // Windows place, and no-icons.dll has no count. never-opened.ico has no count either, yet is
  // kept for its kind alone.
  const Strings listed = Listed({
      "/usr/share/icons/hicolor/16x16/apps/gvim.png",
      "/usr/share/icons/hicolor/48x48/apps/gvim.png",
      "/usr/share/icons/hicolor/48x48/apps/tool.exe",
      "/usr/share/pixmaps/debian-logo.xpm",
      "/home/u/.wine/drive_c/windows/notepad.exe",
      "/home/u/.wine/drive_c/windows/readme.txt",
      "/home/u/.wine/drive_c/windows/logo.png",
      "/home/u/.wine/drive_c/windows/system32/shell32.dll",
      "/home/u/.wine/drive_c/windows/system32/no-icons.dll",
      "/home/u/.wine/drive_c/windows/system32/never-opened.ico",
      "/media/c/Windows/regedit.exe",
  });
  EXPECT_EQ(listed, (Strings{"/usr/share/icons/hicolor/48x48/apps/gvim.png",
                             "/usr/share/pixmaps/debian-logo.xpm",
                             "/home/u/.wine/drive_c/windows/notepad.exe",
                             "/home/u/.wine/drive_c/windows/system32/shell32.dll",
                             "/home/u/.wine/drive_c/windows/system32/never-opened.ico",
                             "/media/c/Windows/regedit.exe"}));
  // Counted from the verdicts and not from the records, so it shows that the two agree.
  EXPECT_EQ(found, 6);
}

TEST_F(RuleByPlaceTest, ThemeIconsMetAfterAWindowsPlaceStillFollowIt) {
  // A rule that held theme icons back to the end, or wrote them first, would give another order
  // here.
  const Strings listed = Listed({
      "/home/u/.wine/drive_c/windows/notepad.exe",
      "/usr/share/icons/hicolor/48x48/apps/gvim.png",
      "/usr/share/icons/hicolor/16x16/apps/gvim.png",
      "/media/c/Windows/regedit.exe",
  });
  EXPECT_EQ(listed, (Strings{"/home/u/.wine/drive_c/windows/notepad.exe",
                             "/usr/share/icons/hicolor/48x48/apps/gvim.png",
                             "/media/c/Windows/regedit.exe"}));
}

}  // namespace
