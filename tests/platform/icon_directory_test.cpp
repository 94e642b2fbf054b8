/*
 * Tests the reading of icon directories, the tables of images at the head of icon files and icon
 * resources, and the choice of the image to load. Directory builds the bytes, IconImageEdges turns
 * them into edges, and EdgeToLoad picks one for a wanted size. Entries are 16 bytes long in a file
 * and 14 in a resource group, so the kind must match the data.
 */
#include "platform/icon_directory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A directory of icons with these width bytes, entries of `entry` bytes.
std::vector<std::uint8_t> Directory(const std::vector<int>& widths, int entry) {
  // The six-byte header: a reserved zero, type 1 for icons, and the count, each two bytes with the
  // low byte first.
  std::vector<std::uint8_t> bytes = {0, 0, 1, 0, static_cast<std::uint8_t>(widths.size()), 0};
  for (int w : widths) {
    std::vector<std::uint8_t> e(entry, 0);
    e[0] = e[1] = static_cast<std::uint8_t>(w);
    e[4] = 1;   // planes
    e[6] = 32;  // bits per pixel
    bytes.insert(bytes.end(), e.begin(), e.end());
  }
  return bytes;
}

}  // namespace

TEST(IconDirectory, ListsTheEdgeOfEveryImageOfFilesAndResourceGroups) {
  // The width is a single byte, so 256 does not fit and is stored as 0.
  EXPECT_EQ(IconImageEdges(Directory({16, 32, 48, 0}, 16), IconDirectoryKind::File),
            (std::vector<int>{16, 32, 48, 256}));
  EXPECT_EQ(IconImageEdges(Directory({64, 32}, 14), IconDirectoryKind::ResourceGroup),
            (std::vector<int>{64, 32}));
  EXPECT_EQ(IconDirectoryBytes(3, IconDirectoryKind::File), 6u + 48u);
  EXPECT_EQ(IconDirectoryBytes(3, IconDirectoryKind::ResourceGroup), 6u + 42u);
}

TEST(IconDirectory, ReadsOnlyWholeEntriesOfAnIconDirectory) {
  std::vector<std::uint8_t> cut = Directory({16, 32, 48}, 16);
  // The header still claims three images, but 43 bytes hold only two whole entries after the first
  // six.
  cut.resize(6 + 2 * 16 + 5);  // the third entry is cut short
  EXPECT_EQ(IconImageEdges(cut, IconDirectoryKind::File), (std::vector<int>{16, 32}));
  std::vector<std::uint8_t> cursor = Directory({32}, 16);
  cursor[2] = 2;  // a cursor file
  EXPECT_TRUE(IconImageEdges(cursor, IconDirectoryKind::File).empty());
  std::vector<std::uint8_t> notIcons = Directory({32}, 16);
  // Makes the reserved field nonzero, which is enough to reject the data.
  notIcons[0] = 'M';
  EXPECT_TRUE(IconImageEdges(notIcons, IconDirectoryKind::File).empty());
  EXPECT_TRUE(IconImageEdges({}, IconDirectoryKind::File).empty());
}

// The edges need not be sorted: for 40, the list 64, 16, 32, 48 gives 48. Without any image the
// answer is 0.
TEST(IconDirectory, DrawsFromTheImageOfTheSizeElseTheNearestLargerElseTheLargest) {
  const struct {
    std::vector<int> edges;
    int wanted, chosen;
  } cases[] = {
      {{16, 32, 48, 64}, 48, 48},
      {{64, 16, 32, 48}, 40, 48},
      {{16, 32, 256}, 64, 256},
      {{16, 32}, 64, 32},
      {{16, 32}, 32, 32},
      {{48, 16}, 32, 48},
      {{}, 32, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(EdgeToLoad(c.edges, c.wanted), c.chosen) << c.wanted;
}
