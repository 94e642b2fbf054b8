/*
 * Checks how the folders for icons and for the icon list follow from a set of environment values.
 * The tables hand those values over directly, so the outcome does not depend on the environment
 * the tests run in. DataFolders and IconListFolderOf are tried on the same cases, then
 * IconFolders, whose result builds on the same data folders and adds the home's own.
 */
#include "platform/x11/xdg_places.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// `name` is printed when a case fails. In `env`, {} leaves a value unset, while "" sets it to
// nothing.
struct PlacesCase {
  std::string name;
  XdgEnvironment env;
  Strings dataFolders;
  std::string listFolder;
};

TEST(XdgPlaces, FollowTheBaseDirectoryRules) {
  const std::vector<PlacesCase> cases = {
      {"defaults",
       {"/home/u", {}, {}, {}},
       {"/home/u/.local/share", "/usr/local/share", "/usr/share"},
       "/home/u/.cache/pikrim"},
      {"empty values count as unset",
       {"/home/u", "", "", ""},
       {"/home/u/.local/share", "/usr/local/share", "/usr/share"},
       "/home/u/.cache/pikrim"},
      {"set values",
       {"/home/u", "/data/home", "/opt/share:/usr/share", "/var/cache/u"},
       {"/data/home", "/opt/share", "/usr/share"},
       "/var/cache/u/pikrim"},
      {"relative values are ignored",
       {"/home/u", "rel/data", "share:/usr/share:", "cache"},
       {"/home/u/.local/share", "/usr/share"},
       "/home/u/.cache/pikrim"},
      {"each folder once, final slashes dropped",
       {"/home/u", "/usr/share/", "/usr/share:/usr/share//", {}},
       {"/usr/share"},
       "/home/u/.cache/pikrim"},
      {"no home", {{}, {}, "/usr/share", {}}, {"/usr/share"}, "/tmp/pikrim"},
      {"the root as home",
       {"/", {}, "/usr/share", {}},
       {"/.local/share", "/usr/share"},
       "/.cache/pikrim"},
  };
  // In the relative case "share:/usr/share:" loses its relative entry and the empty one after the
  // last colon, so only /usr/share is left of it.
  for (const PlacesCase& c : cases) {
    EXPECT_EQ(DataFolders(c.env), c.dataFolders) << c.name;
    EXPECT_EQ(IconListFolderOf(c.env), c.listFolder) << c.name;
  }
}

// The .icons folder hangs on the home and not on the data folder, as the case with "/data" shows.
// A relative home gives neither. Each result ends in one slash, and a root of "/" must not lead to
// "//icons/".
TEST(XdgPlaces, TheIconFoldersAreTheHomesDotIconsThenIconsAndPixmapsOfEveryDataFolder) {
  const std::vector<std::pair<XdgEnvironment, Strings>> cases = {
      {{"/home/u", {}, "/usr/share", {}},
       {"/home/u/.icons/", "/home/u/.local/share/icons/", "/home/u/.local/share/pixmaps/",
        "/usr/share/icons/", "/usr/share/pixmaps/"}},
      {{"/home/u/", "/data", "/usr/share", {}},
       {"/home/u/.icons/", "/data/icons/", "/data/pixmaps/", "/usr/share/icons/",
        "/usr/share/pixmaps/"}},
      {{"/", {}, "/usr/share", {}},
       {"/.icons/", "/.local/share/icons/", "/.local/share/pixmaps/", "/usr/share/icons/",
        "/usr/share/pixmaps/"}},
      {{"relative", {}, "/usr/share", {}}, {"/usr/share/icons/", "/usr/share/pixmaps/"}},
      {{{}, "/", "/", {}}, {"/icons/", "/pixmaps/"}},
  };
  for (const auto& [env, folders] : cases) {
    EXPECT_EQ(IconFolders(env), folders) << (env.home ? *env.home : "(no home)");
  }
}

}  // namespace
