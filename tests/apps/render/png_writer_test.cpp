/*
 * Round-trips surfaces through WritePng and ReadPng and compares size, format and pixels, then
 * checks that a surface without a size and a path in a folder that does not exist are refused.
 * Each test writes into its own ScratchFolder.
 */
#include "apps/render/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/render/read_png.h"
#include "apps/render/scratch_folder.h"
#include "platform/pcg32.h"

namespace {

namespace fs = std::filesystem;

TEST(WritePng, ReadsBackAsTheSamePixelsIn8BitRgb) {
  const ScratchFolder dir;
  struct Case {
    int w, h;
    bool flat;  // large flat areas, as a frame has
  };
  for (const Case c :
       {Case{1, 1, false}, Case{7, 5, false}, Case{300, 200, true}, Case{120, 150, false}}) {
    Pcg32 gen(static_cast<std::uint64_t>(c.w * 1000 + c.h));
    Surface image("Frame");
    image.Resize(c.w, c.h);
    Pixel* pixels = image.WritablePixels();
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        // Flat cases alternate two colours in squares of 38 pixels. Random values are masked to 24
        // bits because ReadPng leaves the top byte zero.
        pixels[y * c.w + x] =
            c.flat ? ((x / 38 + y / 38) % 2 ? 0x0000FF : 0x80C0FF) : gen.Next() & 0x00FFFFFF;
      }
    }
    const fs::path file = dir.Path() / "frame.png";
    ASSERT_TRUE(WritePng(file.string(), image));
    const ReadBack png = ReadPng(file);
    EXPECT_EQ(png.fileFormat, png_uint_32{PNG_FORMAT_RGB});
    EXPECT_EQ(png.width, static_cast<png_uint_32>(c.w));
    EXPECT_EQ(png.height, static_cast<png_uint_32>(c.h));
    EXPECT_EQ(png.pixels, std::vector<Pixel>(pixels, pixels + c.w * c.h)) << c.w << "x" << c.h;
  }
}

TEST(WritePng, TakesTheSurfaceColoursAndRefusesWhatCannotBeWritten) {
  const ScratchFolder dir;
  Surface s("Display");
  // The surface has no size until Resize below, so this check has to come first.
  EXPECT_FALSE(WritePng((dir.Path() / "empty.png").string(), s));
  EXPECT_FALSE(fs::exists(dir.Path() / "empty.png"));
  s.Resize(3, 2);
  s.SetBackColor(0x00FF8040);  // 0x00BBGGRR: blue FF, green 80, red 40
  EXPECT_FALSE(WritePng((dir.Path() / "no-such-folder" / "x.png").string(), s));
  ASSERT_TRUE(WritePng((dir.Path() / "plain.png").string(), s));
  // Red 40, green 80 and blue FF swap ends to give 0x4080FF, once for each of the 3 x 2 pixels.
  EXPECT_EQ(ReadPng(dir.Path() / "plain.png").pixels, std::vector<Pixel>(6, 0x4080FF));
}

}  // namespace
