/*
 * Checks that icons inside Windows programs and libraries are counted and drawn, and that damaged
 * files give none. Each test builds its executables in memory, writes them to a scratch folder and
 * hands the paths to the icon source. Every icon image has one flat colour of its own, so the
 * colour that reaches the target tells which image was chosen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/render/scratch_folder.h"
#include "platform/pe_icons/pe_file_writer.h"
#include "platform/x11/pixbuf_icon_source.h"

namespace {

constexpr Pixel kBack = 0x102030;
// Red is the highest byte and alpha the lowest, unlike in a Pixel: kGreen is drawn as 0x00FF00.
constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF;

class ExecutableIconSourceTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::filesystem::path path = folder_.Path() / name;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  // The colour icon `index` of the file draws over a target of edge x edge,
  // or kBack when nothing is drawn; every pixel must be that colour.
  Pixel DrawnColour(const std::string& path, int index, int edge) {
    Surface target;
    // Set before Resize, which clears the new pixels to this colour.
    target.SetBackColor(ColorRefFromPixel(kBack));
    target.Resize(edge, edge);
    const bool drawn = icons_.DrawIcon(path, index, target);
    const Pixel first = target.At(0, 0);
    for (int i = 0; i < edge * edge; ++i) EXPECT_EQ(target.Pixels()[i], first) << path << " " << i;
    // The returned value must agree with the pixels. This works because no icon here has the
    // colour kBack.
    EXPECT_EQ(drawn, first != kBack) << path;
    return first;
  }

  ScratchFolder folder_;
  PixbufIconSource icons_;
};

}  // namespace

TEST_F(ExecutableIconSourceTest, CountsAndDrawsTheIconsOfProgramsAndLibrariesOfBothKinds) {
  const std::vector<FixtureGroup> groups = {
      {{16, BitmapImage(16, kRed)}, {48, BitmapImage(48, kBlue)}, {32, BitmapImage(32, kGreen)}},
      {{16, BitmapImage(16, kBlue)}}};
  const std::string pe32 = Write("program.exe", WritePe(PeKind::Pe32, groups).bytes);
  const std::string pe32Plus = Write("library.dll", WritePe(PeKind::Pe32Plus, groups).bytes);
  for (const std::string& path : {pe32, pe32Plus}) {
    EXPECT_EQ(icons_.CountIcons(path), 2) << path;
    // The 32 image is listed last in its group, so green shows that the choice goes by size and
    // not by order.
    EXPECT_EQ(DrawnColour(path, 0, 32), 0x00FF00u) << path;
    // The second group has only a 16 image, which must be enlarged to cover the whole target.
    EXPECT_EQ(DrawnColour(path, 1, 32), 0x0000FFu) << path;
    EXPECT_EQ(DrawnColour(path, 2, 32), kBack) << path;
    // Drawn without being counted first: from the image nearest the size.
    PixbufIconSource fresh;
    Surface target;
    target.Resize(40, 40);
    ASSERT_TRUE(fresh.DrawIcon(path, 0, target)) << path;
    // 32 and 48 are both 8 away from 40; blue shows that the larger one is taken.
    EXPECT_EQ(target.At(20, 20), 0x0000FFu) << path;
  }
}

TEST_F(ExecutableIconSourceTest, FindsNoIconInABrokenProgramOrASparseFileOfTwoGigabytes) {
  PeFixture looping = WritePe(PeKind::Pe32, {{{32, BitmapImage(32, kRed)}}});
  Set(looping.bytes, looping.groupsAt + 20, kPeTable, 4);
  Bytes cut = WritePe(PeKind::Pe32Plus, {{{32, BitmapImage(32, kRed)}}}).bytes;
  cut.resize(cut.size() / 2);
  const SparseExecutable sparse =
      SpreadOverTwoGigabytes(WritePe(PeKind::Pe32, {{{32, BitmapImage(32, kRed)}}}));
  const std::string sparsePath = Write("sparse.dll", sparse.start);
  // Only the start was written; growing the file leaves a hole that reads as zeros and takes
  // hardly any disk space.
  std::filesystem::resize_file(sparsePath, sparse.fileBytes);

  // Broken files must be passed over silently, so whatever is printed while they are read is
  // caught and compared with nothing.
  testing::internal::CaptureStderr();
  for (const std::string& path :
       {Write("looping.exe", looping.bytes), Write("cut.scr", cut), sparsePath,
        Write("empty.cpl", Bytes{}), Write("mz.exe", Bytes{'M', 'Z', 0, 0})}) {
    EXPECT_EQ(icons_.CountIcons(path), 0) << path;
    EXPECT_EQ(DrawnColour(path, 0, 32), kBack) << path;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
