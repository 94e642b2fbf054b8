/*
 * Checks the reading of mount table text, first line by line and then as a whole table, and last
 * against the table of the running process. A line gives a mount point and a file system type or
 * nothing at all, and the table reader drops the lines that give nothing.
 */
#include "platform/x11/mount_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct LineCase {
  std::string line;
  std::optional<Mount> mount;
};

TEST(MountTable, ReadsTheMountPointAndTypeOfALine) {
  // Escapes are a backslash and three octal digits for one byte: 040 is a space and 134 a
  // backslash. 777 would be 511, too large for a byte, so it stays as written.
  const std::vector<LineCase> cases = {
      {"/dev/sda2 /media/u/Windows ntfs3 rw,relatime,uid=1000 0 0",
       Mount{"/media/u/Windows", "ntfs3"}},
      {"/dev/sdb1 /media/u/My\\040Disk fuseblk rw,user_id=0 0 0",
       Mount{"/media/u/My Disk", "fuseblk"}},
      {"//srv/share /mnt/a\\011b\\012c\\134d cifs rw 0 0", Mount{"/mnt/a\tb\nc\\d", "cifs"}},
      {"/dev/sdc1 /mnt/\\343\\201\\202 vfat rw 0 0", Mount{"/mnt/\xe3\x81\x82", "vfat"}},
      {"srv:/export /net/x nfs4 rw 0 0", Mount{"/net/x", "nfs4"}},
      {"tmpfs\t/run\ttmpfs rw 0 0", Mount{"/run", "tmpfs"}},
      {"/dev/sda1   /   ext4 rw", Mount{"/", "ext4"}},
      // A backslash that starts no escape stays; a NUL cannot stand in a path.
      {"x /mnt/a\\9b\\04 vfat rw 0 0", Mount{"/mnt/a\\9b\\04", "vfat"}},
      {"x /mnt/a\\000b vfat rw 0 0", Mount{"/mnt/a\\000b", "vfat"}},
      {"none /mnt/a\\777 vfat rw 0 0", Mount{"/mnt/a\\777", "vfat"}},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"/dev/sda1 /mnt", std::nullopt},
      {"/dev/sda1 relative vfat rw 0 0", std::nullopt},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(ParseMountLine(c.line), c.mount) << c.line;
  }
}

TEST(MountTable, ReadsEveryMountInOrderAndSkipsBrokenLines) {
  // The last line has no newline and must still be read.
  const std::vector<Mount> mounts = ParseMountTable(
      "/dev/sda1 / ext4 rw 0 0\n"
      "garbage\n"
      "\n"
      "/dev/sda2 /media/c ntfs rw 0 0\n"
      "//srv/s /mnt/s cifs rw 0 0");
  EXPECT_EQ(mounts, (std::vector<Mount>{{"/", "ext4"}, {"/media/c", "ntfs"}, {"/mnt/s", "cifs"}}));
}

// Uses the live table, so it asks for nothing beyond the root mount.
TEST(MountTable, TheProcessHasAMountAtTheRoot) {
  const std::vector<Mount> mounts = ProcessMounts();
  EXPECT_TRUE(
      std::any_of(mounts.begin(), mounts.end(), [](const Mount& m) { return m.point == "/"; }));
}

}  // namespace
