/*
 * Feeds small executables built in memory to the icon reader and checks how many icons it counts
 * and which icon file it gives back. Count and Icon wrap the bytes for the reader, Image makes a
 * picture of one colour, and OneImageFile builds the exact bytes expected in return. The damage
 * tests start from a sound fixture and cut or overwrite it at the offsets kept beside its bytes,
 * so those offsets must follow any change of the writer's layout.
 */
#include "platform/pe_icons/executable_icons.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/pe_icons/pe_file_writer.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF;
constexpr PeKind kKinds[] = {PeKind::Pe32, PeKind::Pe32Plus};

int Count(const Bytes& file) {
  MemoryBytes bytes(file);
  return CountExecutableIcons(bytes);
}

std::optional<Bytes> Icon(const Bytes& file, int index, int wanted) {
  MemoryBytes bytes(file);
  return ExecutableIconFile(bytes, index, wanted);
}

FixtureImage Image(int edge, std::uint32_t rgba, int bitCount = 32) {
  return {edge, BitmapImage(edge, rgba), bitCount};
}

// An icon file of exactly this one image.
Bytes OneImageFile(const FixtureImage& image) {
  Bytes file = {0, 0, 1, 0, 1, 0};
  // Width and height are single bytes, so an edge of 256 is stored as 0.
  file.push_back(image.edge % 256), file.push_back(image.edge % 256);
  file.push_back(0), file.push_back(0);
  Put(file, 1, 2);
  Put(file, image.bitCount, 2);
  Put(file, static_cast<std::uint32_t>(image.data.size()), 4);
  // The image data starts right after the 6-byte header and the one 16-byte entry: 6 + 16 = 22.
  Put(file, 22, 4);
  file.insert(file.end(), image.data.begin(), image.data.end());
  return file;
}

}  // namespace

TEST(ExecutableIcons, CountsTheIconGroupsOfPe32AndPe32PlusFiles) {
  for (const PeKind kind : kKinds) {
    const PeFixture three = WritePe(
        kind, {{Image(16, kRed), Image(32, kGreen)}, {Image(48, kBlue)}, {Image(32, kRed)}});
    EXPECT_EQ(Count(three.bytes), 3);
    EXPECT_EQ(Count(WritePe(kind, {}).bytes), 0);
    PeFixture noResources = three;
    // Zeroes only the table's address and leaves its size, so an address of 0 must by itself mean
    // that there are no resources.
    Set(noResources.bytes, noResources.resourceEntryAt, 0, 4);
    EXPECT_EQ(Count(noResources.bytes), 0);
  }
  EXPECT_EQ(Count(Bytes{'M', 'Z'}), 0);
  EXPECT_EQ(Count(Bytes{}), 0);
}

TEST(ExecutableIcons, GivesEachIconAsAnIconFileOfItsImageNearestTheWantedSize) {
  // A wanted size of 24 is equally far from 16 and 32, and the larger image wins. In the next
  // group all edges are equal: the 8-bit image loses to the 32-bit ones, and of those two the
  // first is taken.
  const FixtureGroup sizes = {Image(16, kRed), Image(48, kBlue), Image(32, kGreen)};
  const FixtureGroup depths = {Image(32, kRed, 8), Image(32, kBlue, 32), Image(32, kGreen, 32)};
  const FixtureGroup large = {Image(64, kBlue), Image(256, kRed)};
  const struct {
    int index, wanted;
    FixtureImage expected;
  } cases[] = {
      {0, 32, sizes[2]}, {0, 24, sizes[2]},  {0, 16, sizes[0]}, {0, 8, sizes[0]},
      {0, 64, sizes[1]}, {1, 32, depths[1]}, {2, 32, large[0]}, {2, 300, large[1]},
  };
  for (const PeKind kind : kKinds) {
    const Bytes file = WritePe(kind, {sizes, depths, large}).bytes;
    for (const auto& c : cases) {
      EXPECT_EQ(Icon(file, c.index, c.wanted), OneImageFile(c.expected))
          << c.index << " at " << c.wanted;
    }
    // Three groups have the indices 0 to 2, so 3 is the first one past the end.
    EXPECT_FALSE(Icon(file, 3, 32));
    EXPECT_FALSE(Icon(file, -1, 32));
  }
}

TEST(ExecutableIcons, GivesNoIconForFilesThatDoNotHoldTogether) {
  using Break = std::function<void(PeFixture&)>;
  const struct {
    std::string name;
    Break breakIt;
  } cases[] = {
      {"cut in the headers", [](PeFixture& pe) { pe.bytes.resize(pe.optionalAt + 40); }},
      {"cut in the root table", [](PeFixture& pe) { pe.bytes.resize(pe.rootAt + 20); }},
      {"cut in the groups' data",
       [](PeFixture& pe) { pe.bytes.erase(pe.bytes.end() - 8, pe.bytes.end()); }},
      {"type table leading back to the root",
       [](PeFixture& pe) { Set(pe.bytes, pe.groupTypeEntryAt + 4, kPeTable, 4); }},
      {"group leading back to the root",
       [](PeFixture& pe) { Set(pe.bytes, pe.groupsAt + 20, kPeTable, 4); }},
      {"group leading back to its type table",
       [](PeFixture& pe) {
         // Targets count from the root table, not from the file's start. The offset + 20 is the
         // first entry's target: 16 bytes of table header, then 4 of id.
         Set(pe.bytes, pe.groupsAt + 20, kPeTable | (pe.groupsAt - pe.rootAt), 4);
       }},
      {"language leading to a fourth level",
       [](PeFixture& pe) {
         // The high bit turns the language's target from a data entry into another table, one
         // level deeper than the type, group and language tables go.
         Set(pe.bytes, pe.languagesAt + 20, kPeTable | (pe.languagesAt - pe.rootAt), 4);
       }},
      {"group without languages", [](PeFixture& pe) { Set(pe.bytes, pe.languagesAt + 14, 0, 2); }},
      {"65,535 groups claimed", [](PeFixture& pe) { Set(pe.bytes, pe.groupsAt + 14, 65535, 2); }},
      {"65,535 types claimed", [](PeFixture& pe) { Set(pe.bytes, pe.rootAt + 12, 65535, 2); }},
      {"group data past the end",
       [](PeFixture& pe) { Set(pe.bytes, pe.groupDataAt, 0x7FFFFFF0, 4); }},
      {"group data longer than the file",
       [](PeFixture& pe) { Set(pe.bytes, pe.groupDataAt + 4, 0xFFFFFFF0, 4); }},
      {"table offset past the end",
       [](PeFixture& pe) { Set(pe.bytes, pe.groupTypeEntryAt + 4, kPeTable | 0x7FFFFFF0, 4); }},
      {"section past the end",
       [](PeFixture& pe) { Set(pe.bytes, pe.sectionAt + 20, 1u << 31, 4); }},
      {"resource table in no section",
       [](PeFixture& pe) { Set(pe.bytes, pe.resourceEntryAt, 0x9000, 4); }},
      {"PE header past the end", [](PeFixture& pe) { Set(pe.bytes, 0x3C, 0xFFFFFFF0, 4); }},
      {"65,535 sections", [](PeFixture& pe) { Set(pe.bytes, pe.peAt + 6, 65535, 2); }},
      {"optional header short of its data directories",
       [](PeFixture& pe) { Set(pe.bytes, pe.peAt + 20, 100, 2); }},
      {"optional header of no known kind",
       [](PeFixture& pe) { Set(pe.bytes, pe.optionalAt, 0x107, 2); }},
      {"no PE signature", [](PeFixture& pe) { Set(pe.bytes, pe.peAt, 0x4551, 4); }},
  };
  for (const PeKind kind : kKinds) {
    for (const auto& c : cases) {
      // Each case damages its own copy. There are two groups, so a count of 0 shows that one bad
      // part makes the reader refuse the whole file, not just the group it belongs to.
      PeFixture pe = WritePe(kind, {{Image(32, kRed)}, {Image(16, kGreen)}});
      c.breakIt(pe);
      EXPECT_EQ(Count(pe.bytes), 0) << c.name;
      EXPECT_FALSE(Icon(pe.bytes, 0, 32)) << c.name;
    }
  }
}

TEST(ExecutableIcons, CountsAnIconWhoseImageIsMissingButGivesNoImageOfIt) {
  // The directory of one image takes 6 + 14 = 20 bytes, already a multiple of 4, so no padding
  // follows it and the file's last two bytes are the image's number.
  PeFixture pe = WritePe(PeKind::Pe32, {{Image(32, kRed)}});
  // The group's one image names resource 7, which the file does not hold.
  Set(pe.bytes, pe.bytes.size() - 2, 7, 2);
  EXPECT_EQ(Count(pe.bytes), 1);
  EXPECT_FALSE(Icon(pe.bytes, 0, 32));
}

TEST(ExecutableIcons, CountsManyGroupsThatHoldTogetherAndRefusesTablesClaimingMillions) {
  const PeFixture pe = WritePe(PeKind::Pe32, {{Image(16, kRed)}});
  // 65,535 groups all of the first one's languages: a sound, if odd, file.
  const Bytes many = WithGroupTable(pe, 65535, 0);
  EXPECT_EQ(Count(many), 65535);
  EXPECT_EQ(Icon(many, 65534, 32), OneImageFile(Image(16, kRed)));
  // 65,535 groups sharing one table of 65,535 languages: four billion entries.
  const Bytes millions = WithGroupTable(pe, 65535, 65535);
  // The two tables take about 512 KiB each, so a file of little more than 1 MiB can claim this
  // much; the reader has to give up instead of visiting each entry.
  EXPECT_EQ(Count(millions), 0);
  EXPECT_FALSE(Icon(millions, 0, 32));
}
