/*
 * Builds small icon files in memory and checks which image IconFileImageFor cuts out of them and
 * in what form. IconFile lays out the directory and then the image data, and PutLong fills the
 * 32-bit fields. The image data are short marker bytes, not real pictures, so a test can tell from
 * the bytes alone which entry was chosen.
 */
#include "platform/x11/icon_file_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The edge is stored in one byte of the directory, where 0 stands for 256, so a 256-pixel image is
// given here as edge 0.
struct Image {
  int edge, bitCount;
  std::vector<std::uint8_t> data;
};

// Writes the value lowest byte first over four bytes that must exist already; the vector is not
// grown.
void PutLong(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int b = 0; b < 4; ++b) bytes[at + b] = (value >> (8 * b)) & 0xFF;
}

// An icon file of these images, their data after the directory in order.
std::vector<std::uint8_t> IconFile(const std::vector<Image>& images) {
  std::vector<std::uint8_t> bytes = {0, 0, 1, 0, static_cast<std::uint8_t>(images.size()), 0};
  // The first data follows the 6-byte header and one 16-byte entry for each image: at 22 for one
  // image, at 70 for four.
  std::uint32_t offset = 6 + 16 * images.size();
  for (const Image& image : images) {
    std::vector<std::uint8_t> entry(16, 0);
    entry[0] = entry[1] = static_cast<std::uint8_t>(image.edge);
    entry[4] = 1;
    entry[6] = static_cast<std::uint8_t>(image.bitCount);
    PutLong(entry, 8, image.data.size());
    PutLong(entry, 12, offset);
    offset += image.data.size();
    bytes.insert(bytes.end(), entry.begin(), entry.end());
  }
  for (const Image& image : images) bytes.insert(bytes.end(), image.data.begin(), image.data.end());
  return bytes;
}

const std::vector<std::uint8_t> kPngStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 7};

}  // namespace

// The entries stand out of size order, so the choice cannot rest on position. 24 has no exact
// match and takes 32, 40 takes 48, 8 takes 16, and 100 takes the edge 0 entry, which counts as
// 256.
TEST(IconFileImage, CutsOutTheImageOfTheWantedSizeElseTheNearestLargerElseTheLargest) {
  const std::vector<std::uint8_t> file =
      IconFile({{16, 32, {1, 1}}, {48, 32, {3, 3, 3}}, {32, 32, {2}}, {0, 32, kPngStart}});
  const struct {
    int wanted;
    std::vector<std::uint8_t> data;
  } cases[] = {{32, {2}}, {24, {2}}, {40, {3, 3, 3}}, {16, {1, 1}}, {8, {1, 1}}, {100, kPngStart}};
  for (const auto& c : cases) {
    const auto image = IconFileImageFor(file, c.wanted);
    ASSERT_TRUE(image) << c.wanted;
    EXPECT_FALSE(image->isPng && c.wanted != 100);
    // A bitmap image comes as an icon file of that image alone.
    const std::size_t dataAt = image->isPng ? 0 : 22;
    const std::vector<std::uint8_t> data(image->bytes.begin() + dataAt, image->bytes.end());
    EXPECT_EQ(data, c.data) << c.wanted;
  }
}

TEST(IconFileImage, GivesABitmapImageAsAFileOfOneEntryPointingAtItsData) {
  const std::vector<std::uint8_t> file = IconFile({{16, 4, {9}}, {32, 8, {5, 6}}});
  const auto image = IconFileImageFor(file, 32);
  ASSERT_TRUE(image);
  const std::vector<std::uint8_t> expected = {0,  0,  1, 0, 1, 0,                    // one icon
                                              32, 32, 0, 0, 1, 0, 8, 0, 2, 0, 0, 0,  // its entry
                                              22, 0,  0, 0,                          // data at 22
                                              5,  6};
  EXPECT_EQ(image->bytes, expected);
}

TEST(IconFileImage, TakesTheMostColoursAmongImagesOfTheChosenSize) {
  const auto image = IconFileImageFor(IconFile({{32, 4, {4}}, {32, 32, {32}}, {32, 8, {8}}}), 32);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->bytes.back(), 32);
}

TEST(IconFileImage, GivesNoneForFilesThatAreNoIconsOrWhoseImageLiesOutside) {
  std::vector<std::uint8_t> cut = IconFile({{32, 32, {1, 2, 3, 4}}});
  // The entry still declares four bytes, but only three are left.
  cut.pop_back();
  std::vector<std::uint8_t> farOff = IconFile({{32, 32, {1}}});
  PutLong(farOff, 6 + 12, 0xFFFFFFF0u);  // offset + size would wrap in 32 bits
  std::vector<std::uint8_t> empty = IconFile({{32, 32, {}}});
  std::vector<std::uint8_t> cursor = IconFile({{32, 32, {1}}});
  // Byte 2 is the low byte of the type field: 1 marks an icon, 2 a cursor.
  cursor[2] = 2;
  for (const auto& file : {cut, farOff, empty, cursor, std::vector<std::uint8_t>{}}) {
    EXPECT_FALSE(IconFileImageFor(file, 32));
  }
}
