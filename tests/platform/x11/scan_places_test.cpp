/*
 * Checks how the folders to scan are worked out from icon folders, Wine prefixes and a table of
 * mounts, with the paths and mounts passed in as plain values. The table test turns each result
 * into short strings through Described and compares the whole list, so order, kind and duplicates
 * are tested at once. Further tests cover the boundaries that stop a walk from crossing into
 * another place, and the helpers for prefixes, lexical paths and volume kinds.
 */
#include "platform/x11/scan_places.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// A place as "root type", so a failure shows what differs.
Strings Described(const ScanPlaces& places) {
  Strings described;
  for (const ScanPlace& p : places.places) {
    described.push_back(p.root + (p.type == DriveType::Remote ? " remote" : " fixed"));
  }
  return described;
}

const Strings kIconFolders = {"/home/u/.local/share/icons/", "/usr/share/icons/"};

// One row of the table: the inputs besides the icon folders, and the places expected for them in
// order.
struct PlacesCase {
  std::string name;
  Strings winePrefixes;
  std::vector<Mount> mounts;
  Strings places;  // after the icon folders
};

// The order is icon folders, each prefix's drive_c, Windows volumes, then network shares; inside a
// group the order of the input holds. In the second case /net/home stands before /media/c in the
// table but comes after every Windows volume in the result.
TEST(ScanPlaces, IconFoldersThenWindowsPlacesThenNetworkShares) {
  const std::vector<PlacesCase> cases = {
      {"no Windows places",
       {"/home/u/.wine"},
       {{"/", "ext4"}, {"/proc", "proc"}},
       {"/home/u/.wine/drive_c/ fixed"}},
      {"every kind of volume in the table's order",
       {"/home/u/.wine", "/opt/games"},
       {{"/", "ext4"},
        {"/net/home", "nfs4"},
        {"/media/c", "ntfs3"},
        {"/media/d", "fuseblk"},
        {"/mnt/share", "cifs"},
        {"/media/e", "fuse.ntfs-3g"},
        {"/media/f", "vfat"},
        {"/mnt/s3", "smb3"},
        {"/media/g", "msdos"},
        {"/media/h", "exfat"},
        {"/mnt/old", "nfs"},
        {"/media/i", "ntfs"},
        {"/mnt/sshfs", "fuse.sshfs"}},
       {"/home/u/.wine/drive_c/ fixed", "/opt/games/drive_c/ fixed", "/media/c/ fixed",
        "/media/d/ fixed", "/media/e/ fixed", "/media/f/ fixed", "/media/g/ fixed",
        "/media/h/ fixed", "/media/i/ fixed", "/net/home/ remote", "/mnt/share/ remote",
        "/mnt/s3/ remote", "/mnt/old/ remote"}},
      {"each place once",
       {"/home/u/.wine"},
       {{"/media/c", "ntfs"}, {"/media/c/", "ntfs"}, {"/home/u/.wine/drive_c", "vfat"}},
       {"/home/u/.wine/drive_c/ fixed", "/media/c/ fixed"}},
      {"a place on a share is a network drive, wherever it stands",
       {"/srv/wine"},
       {{"/srv", "nfs4"}, {"/srv/usb", "vfat"}},
       {"/srv/wine/drive_c/ remote", "/srv/usb/ remote", "/srv/ remote"}},
      {"the last mount over a mount point counts",
       {},
       {{"/mnt/x", "ntfs"}, {"/mnt/y", "cifs"}, {"/mnt/x", "ext4"}, {"/mnt/y", "vfat"}},
       {"/mnt/y/ fixed"}},
  };
  for (const PlacesCase& c : cases) {
    // The mounts in the table put neither icon folder on a share, so these two lead every expected
    // list as fixed.
    Strings expected = {"/home/u/.local/share/icons/ fixed", "/usr/share/icons/ fixed"};
    expected.insert(expected.end(), c.places.begin(), c.places.end());
    EXPECT_EQ(Described(ScanPlacesOf(kIconFolders, c.winePrefixes, c.mounts)), expected) << c.name;
  }
}

// A boundary is a path without its final slash, listed once and in sorted order. File systems that
// are no scan place, such as the tmpfs on /run, count too, and the doubled /media/c gives one
// entry.
TEST(ScanPlaces, EveryMountPointAndPlaceRootIsABoundaryOfTheWalk) {
  const ScanPlaces places = ScanPlacesOf({"/usr/share/icons/"}, {"/home/u/.wine"},
                                         {{"/", "ext4"},
                                          {"/media/c", "ntfs"},
                                          {"/media/c", "ntfs"},
                                          {"/mnt/s", "cifs"},
                                          {"/run", "tmpfs"}});
  EXPECT_EQ(places.boundaries, (Strings{"/", "/home/u/.wine/drive_c", "/media/c", "/mnt/s", "/run",
                                        "/usr/share/icons"}));
}

// With the root itself on nfs every path lies on the share, yet being remote does not move the
// icon folders behind the other places.
TEST(ScanPlaces, IconFoldersOnAShareComeFirstAsNetworkDrives) {
  EXPECT_EQ(Described(ScanPlacesOf({"/usr/share/icons/"}, {"/home/u/.wine"}, {{"/", "nfs"}})),
            (Strings{"/usr/share/icons/ remote", "/home/u/.wine/drive_c/ remote", "/ remote"}));
}

TEST(ScanPlaces, IconFoldersKeepThePathsTheyWereGiven) {
  // The root keeps its odd spelling for the paths built from it, while the boundary is the cleaned
  // form.
  const ScanPlaces places = ScanPlacesOf({"/usr//share/./icons/"}, {}, {});
  EXPECT_EQ(Described(places), (Strings{"/usr//share/./icons/ fixed"}));
  EXPECT_EQ(places.boundaries, (Strings{"/usr/share/icons"}));
}

TEST(ScanPlaces, WinePrefixesAreTheHomesThenWineprefixWhenAnotherFolder) {
  EXPECT_EQ(WinePrefixes("/home/u", std::nullopt), (Strings{"/home/u/.wine"}));
  // The two spellings name the same folder once cleaned, so the prefix is not listed twice.
  EXPECT_EQ(WinePrefixes("/home/u/", "/home/u/.wine/"), (Strings{"/home/u/.wine"}));
  EXPECT_EQ(WinePrefixes("/home/u", "/srv//wine/games"),
            (Strings{"/home/u/.wine", "/srv/wine/games"}));
  EXPECT_EQ(WinePrefixes("/home/u", ""), (Strings{"/home/u/.wine"}));
  // Only an absolute path can be a prefix; an empty or relative value leaves just the home's own.
  EXPECT_EQ(WinePrefixes("/home/u", "relative/prefix"), (Strings{"/home/u/.wine"}));
  EXPECT_EQ(WinePrefixes(std::nullopt, "/srv/wine"), (Strings{"/srv/wine"}));
  EXPECT_EQ(WinePrefixes("/", std::nullopt), (Strings{"/.wine"}));
}

TEST(ScanPlaces, LexicalPathsAndTheKindsOfVolume) {
  EXPECT_EQ(LexicalPath("/a//b/./c/"), "/a/b/c");
  // A ".." stays, because after a symbolic link /a/.. need not be the root.
  EXPECT_EQ(LexicalPath("/a/../b"), "/a/../b");
  EXPECT_EQ(LexicalPath("//"), "/");
  EXPECT_EQ(LexicalPath("a/b"), "");
  EXPECT_EQ(KindOfVolume("ntfs3"), VolumeKind::Windows);
  EXPECT_EQ(KindOfVolume("nfs4"), VolumeKind::Network);
  EXPECT_EQ(KindOfVolume("fuse.sshfs"), VolumeKind::Other);
  // File system types are compared with their case.
  EXPECT_EQ(KindOfVolume("NTFS"), VolumeKind::Other);
  EXPECT_TRUE(IsOnNetwork("/net/a/b", {{"/net/a", "nfs"}}));
  // Paths match by whole components: /net/ab begins with the text /net/a but does not lie below
  // it.
  EXPECT_FALSE(IsOnNetwork("/net/ab", {{"/net/a", "nfs"}}));
  // The later mount on the same point hides the share.
  EXPECT_FALSE(IsOnNetwork("/net/a", {{"/net/a", "nfs"}, {"/net/a", "ext4"}}));
}

}  // namespace
