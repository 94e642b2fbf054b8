/*
 * Pins down how a pixel size is read from theme folder names and how two such sizes are ranked
 * against a wanted one. SizeOfFolder judges one name, SizeOfFolders goes through a path's folders
 * from the outermost inward, and ShowsIconBetter compares two of the resulting values. A size is
 * fixed with an edge in pixels, scalable, or unknown, and unknown is the default-constructed
 * value. The larger tests are tables that print the failing row's name.
 */
#include "iconlist/theme_icon_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = ThemeIconSize::Kind;
constexpr ThemeIconSize Fixed(int edge) { return {Kind::Fixed, edge}; }
constexpr ThemeIconSize kScalable{Kind::Scalable, 0};
constexpr ThemeIconSize kUnknown{};

// The number after @ multiplies the edge, with or without a trailing x: 24x24@2x gives 24 * 2 =
// 48. A name that is only partly a size, such as 48x or 48x48@, is unknown as a whole, and so is a
// zero edge or a zero scale.
TEST(SizeOfFolder, ReadsTheSizeFolderNamesOfIconThemes) {
  const std::vector<std::pair<std::string, ThemeIconSize>> cases = {
      {"48x48", Fixed(48)},
      {"48", Fixed(48)},
      {"48x48@2", Fixed(96)},
      {"24x24@2x", Fixed(48)},
      {"512x512", Fixed(512)},
      {"scalable", kScalable},
      {"scalable-up-to-32", kScalable},
      {"apps", kUnknown},
      {"symbolic", kUnknown},
      {"48x", kUnknown},
      {"x48", kUnknown},
      {"48x48@", kUnknown},
      {"48x48@0", kUnknown},
      {"0x0", kUnknown},
      {"99999", kUnknown},  // not a size: too many digits
      {"-16", kUnknown},
      {"", kUnknown},
  };
  for (const auto& [name, size] : cases) EXPECT_EQ(SizeOfFolder(name), size) << name;
}

TEST(SizeOfFolders, TheOutermostTellingFolderGivesTheSize) {
  const std::vector<std::string_view> hicolor = {"48x48", "apps"};
  // "apps" tells no size, so the search goes on inward to 32.
  const std::vector<std::string_view> contextFirst = {"apps", "32"};
  const std::vector<std::string_view> none = {"apps", "legacy"};
  EXPECT_EQ(SizeOfFolders(hicolor), Fixed(48));
  EXPECT_EQ(SizeOfFolders(contextFirst), Fixed(32));
  EXPECT_EQ(SizeOfFolders(none), kUnknown);
  EXPECT_EQ(SizeOfFolders({}), kUnknown);
}

// One comparison: better is whether a must beat b at the wanted edge. The relation is strict, so
// equal candidates expect false.
struct BetterCase {
  std::string name;
  ThemeIconSize a, b;
  int wanted;
  bool better;
};

TEST(ShowsIconBetter, PrefersTheNearestLargerSizeThenScalableThenTheLargestSmaller) {
  const std::vector<BetterCase> cases = {
      {"the wanted size beats a larger one", Fixed(48), Fixed(64), 48, true},
      {"a larger one does not beat the wanted size", Fixed(64), Fixed(48), 48, false},
      {"the nearer of two larger sizes", Fixed(64), Fixed(256), 48, true},
      {"larger beats smaller, though farther", Fixed(64), Fixed(40), 48, true},
      {"larger beats scalable", Fixed(512), kScalable, 48, true},
      {"scalable beats smaller", kScalable, Fixed(32), 48, true},
      {"smaller does not beat scalable", Fixed(32), kScalable, 48, false},
      {"the larger of two smaller sizes", Fixed(32), Fixed(16), 48, true},
      {"a smaller size beats an unknown one", Fixed(8), kUnknown, 48, true},
      {"scalable beats unknown", kScalable, kUnknown, 48, true},
      {"a tie keeps the first", Fixed(48), Fixed(48), 48, false},
      {"two unknown sizes tie", kUnknown, kUnknown, 48, false},
      {"two scalable images tie", kScalable, kScalable, 48, false},
      {"a 2x folder counts by its pixels", Fixed(96), Fixed(128), 96, true},
  };
  for (const BetterCase& c : cases) {
    EXPECT_EQ(ShowsIconBetter(c.a, c.b, c.wanted), c.better) << c.name;
  }
}

}  // namespace
