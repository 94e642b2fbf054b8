/*
 * Writes image files into a scratch folder, lets PixbufIconSource count and draw them, and
 * compares the target's pixels with worked-out values. Images are built from 0xRRGGBBAA values,
 * encoded by gdk-pixbuf or wrapped into an icon file, and written under a chosen name. Each draw
 * goes to a Surface that Prepare has first filled with kBack, so untouched and see-through pixels
 * can be told from drawn ones. The last test removes and rewrites files between draws to show that
 * later answers come from memory.
 */
#include "platform/x11/pixbuf_icon_source.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/render/scratch_folder.h"
#include "platform/icon_bitmap.h"

namespace {

constexpr Pixel kBack = 0x102030;  // what the target holds before an icon is drawn
constexpr std::uint32_t kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF;  // RRGGBBAA

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  // Binary mode keeps the bytes as they are; the temporary stream closes at the end of the
  // statement, so the file is complete when the function returns.
  std::ofstream(path, std::ios::binary) << text;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// An image of w x h pixels given row by row as 0xRRGGBBAA.
GdkPixbuf* NewImage(int w, int h, const std::vector<std::uint32_t>& rgba) {
  // A new pixbuf has undefined pixels, so the loops below set each one; rgba must hold at least w
  // * h values. The caller owns the result.
  GdkPixbuf* image = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, w, h);
  guint8* pixels = gdk_pixbuf_get_pixels(image);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = rgba[y * w + x];
      // Rows may be padded, so the row start comes from the rowstride and not from w * 4.
      guint8* p = pixels + y * gdk_pixbuf_get_rowstride(image) + x * 4;
      p[0] = c >> 24, p[1] = (c >> 16) & 0xFF, p[2] = (c >> 8) & 0xFF, p[3] = c & 0xFF;
    }
  }
  return image;
}

// Takes over the caller's reference to the image and releases it, which lets callers pass
// NewImage(...) directly. The buffer belongs to GLib and is copied before g_free.
Bytes Encoded(GdkPixbuf* image, const char* format) {
  gchar* buffer = nullptr;
  gsize size = 0;
  EXPECT_TRUE(gdk_pixbuf_save_to_buffer(image, &buffer, &size, format, nullptr, NULL));
  Bytes bytes(buffer, buffer + size);
  g_free(buffer);
  g_object_unref(image);
  return bytes;
}

Bytes Png(int w, int h, const std::vector<std::uint32_t>& rgba) {
  return Encoded(NewImage(w, h, rgba), "png");
}

std::vector<std::uint32_t> Plain(int w, int h, std::uint32_t rgba) {
  return std::vector<std::uint32_t>(w * h, rgba);
}

// An icon file of these images (each with its edge), data after the directory.
Bytes IconFile(const std::vector<std::pair<int, Bytes>>& images) {
  Bytes bytes;
  // The header is three 16-bit numbers: 0, the type 1 for icons, and the number of images.
  for (std::uint32_t v : {0u, 1u, static_cast<std::uint32_t>(images.size())}) Put(bytes, v, 2);
  std::uint32_t offset = 6 + 16 * images.size();
  for (const auto& [edge, data] : images) {
    // Width and height have one byte each, and 256 is stored as 0, which is what the remainder
    // gives. The two zero bytes after them are the colour count and a reserved field.
    bytes.push_back(edge % 256), bytes.push_back(edge % 256), bytes.push_back(0),
        bytes.push_back(0);
    // One plane and 32 bits a pixel, written for PNG data as well as for bitmaps.
    Put(bytes, 1, 2);
    Put(bytes, 32, 2);
    Put(bytes, data.size(), 4);
    Put(bytes, offset, 4);
    offset += data.size();
  }
  for (const auto& image : images)
    bytes.insert(bytes.end(), image.second.begin(), image.second.end());
  return bytes;
}

// Four 16 x 16 user units: a red stripe one unit wide at x = 4, on nothing.
// Its own size is 2 x 2 pixels, so the stripe shows only when rendered large.
const char kStripeSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='2' viewBox='0 0 16 16'>"
    "<rect x='4' y='0' width='1' height='16' fill='#ff0000'/></svg>";

// 3 x 2: a blue pixel, a transparent one and a red one; then a row of blue.
const char kXpm[] =
    "/* XPM */\nstatic char *icon[] = {\n\"3 2 3 1\",\n\"b c #0000FF\",\n\". c None\",\n"
    "\"r c #FF0000\",\n\"b.r\",\n\"bbb\"\n};\n";

// Each test gets a fresh fixture, so neither files nor anything icons_ remembers passes from one
// test to the next.
class PixbufIconSourceTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const Bytes& bytes) {
    WriteFile(folder_.Path() / name, bytes);
    return (folder_.Path() / name).string();
  }
  std::string Write(const std::string& name, const std::string& text) {
    WriteFile(folder_.Path() / name, text);
    return (folder_.Path() / name).string();
  }
  // A target of w x h holding kBack, its written area cleared.
  static void Prepare(Surface& target, int w, int h) {
    target.SetBackColor(ColorRefFromPixel(kBack));
    target.Resize(w, h);
    // Comes last, so that Unpresented() afterwards tells only of what a draw has written.
    target.MarkPresented();
  }
  // Returns a copy, row by row from the top, so it can be kept while the surface is prepared and
  // drawn again.
  static std::vector<Pixel> PixelsOf(const Surface& s) {
    return std::vector<Pixel>(s.Pixels(), s.Pixels() + s.Width() * s.Height());
  }

  ScratchFolder folder_;
  PixbufIconSource icons_;
};

}  // namespace

// The content has to be readable and of a known kind: a PNG named .ico counts, while a sound BMP
// does not. Missing files and folders count 0 like any other path without an icon.
TEST_F(PixbufIconSourceTest, CountsOneIconInEachPngSvgXpmAndIconFileAndNoneInOthers) {
  const Bytes png = Png(2, 2, Plain(2, 2, kRed));
  const struct {
    std::string path;
    int count;
  } cases[] = {
      {Write("a.png", png), 1},
      {Write("b.svg", std::string(kStripeSvg)), 1},
      {Write("c.xpm", std::string(kXpm)), 1},
      {Write("d.ico", IconFile({{16, BitmapImage(16, kRed)}})), 1},
      {Write("e.ico", IconFile({{0, png}})), 1},  // a compressed 256-pixel image
      {Write("png-named.ico", png), 1},
      {Write("huge.png", Png(4097, 1, Plain(4097, 1, kRed))), 0},  // too large to be an icon
      {Write("f.bmp", Encoded(NewImage(2, 2, Plain(2, 2, kRed)), "bmp")), 0},
      {Write("g.txt", std::string("just words")), 0},
      {Write("garbage.svg", std::string("<svg not closed")), 0},
      {Write("empty.png", std::string()), 0},
      {(folder_.Path() / "missing.png").string(), 0},
      {folder_.Path().string(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(icons_.CountIcons(c.path), c.count) << c.path;
}

// The four pixels cover an opaque colour twice, one half clear, and one fully clear whose white
// must not show.
TEST_F(PixbufIconSourceTest, LaysAnImageOfTheTargetsSizeOverItThroughItsAlpha) {
  const std::string path =
      Write("a.png", Png(2, 2, {0x000000FF, 0x00FF0080, 0x0000FFFF, 0xFFFFFF00}));
  Surface target;
  Prepare(target, 2, 2);
  ASSERT_TRUE(icons_.DrawIcon(path, 0, target));
  // Opaque takes the image; alpha 128 gives (s * 128 + d * 127 + 127) / 255 of
  // green 0x00FF00 over 0x102030; clear keeps the back.
  const std::vector<Pixel> expected = {0x000000, 0x089018, 0x0000FF, kBack};
  // For the second pixel, red is (0 + 16 * 127 + 127) / 255 = 8, green (255 * 128 + 32 * 127 +
  // 127) / 255 = 144 and blue (0 + 48 * 127 + 127) / 255 = 24, which is 0x089018. The added 127
  // rounds to the nearest value.
  EXPECT_EQ(PixelsOf(target), expected);
}

// The 4 x 2 image fits the width as it is and leaves two rows over, one above and one below, so it
// lies in rows 1 and 2.
TEST_F(PixbufIconSourceTest, CentresAnImageOfAnotherShapeAndMarksOnlyWhereItLies) {
  const std::string path = Write("wide.png", Png(4, 2, Plain(4, 2, kGreen)));
  Surface target;
  Prepare(target, 4, 4);
  ASSERT_TRUE(icons_.DrawIcon(path, 0, target));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(target.At(x, y), y == 1 || y == 2 ? 0x00FF00u : kBack) << x << "," << y;
    }
  }
  // Exactly one rectangle may be marked, and not the whole surface. Its right and bottom lie
  // outside: rows 1 and 2 are written as 1 to 3.
  ASSERT_FALSE(target.Unpresented().All());
  ASSERT_EQ(target.Unpresented().end() - target.Unpresented().begin(), 1);
  EXPECT_EQ(*target.Unpresented().begin(), (PixelRect{0, 1, 4, 3}));
}

// Enlarging must not blend neighbours: each pixel of the 2 x 2 checker becomes a sharp 2 x 2
// block.
TEST_F(PixbufIconSourceTest, EnlargesBySpreadingPixelsAndReducesWholeImages) {
  const std::string checker = Write("checker.png", Png(2, 2, {kRed, kBlue, kBlue, kRed}));
  Surface target;
  Prepare(target, 4, 4);
  ASSERT_TRUE(icons_.DrawIcon(checker, 0, target));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      // Both comparisons agree in the top left and bottom right quarters, which are the red ones.
      EXPECT_EQ(target.At(x, y), (x < 2) == (y < 2) ? 0xFF0000u : 0x0000FFu) << x << "," << y;
    }
  }
  const std::string large = Write("large.png", Png(64, 64, Plain(64, 64, kGreen)));
  // 64 is no multiple of 3, so source pixels do not divide evenly; a plain colour must still come
  // out exact, without darkened edges.
  Prepare(target, 3, 3);
  ASSERT_TRUE(icons_.DrawIcon(large, 0, target));
  EXPECT_EQ(PixelsOf(target), std::vector<Pixel>(9, 0x00FF00));
}

TEST_F(PixbufIconSourceTest, RendersAnSvgAtTheTargetsSize) {
  const std::string path = Write("stripe.svg", std::string(kStripeSvg));
  Surface target;
  Prepare(target, 16, 16);
  ASSERT_TRUE(icons_.DrawIcon(path, 0, target));
  // At 16 pixels one unit of the view box is one pixel, so the stripe fills column 4 alone.
  // Enlarging the 2 x 2 rendering instead would give a wide or blurred band.
  for (int x = 0; x < 16; ++x) EXPECT_EQ(target.At(x, 8), x == 4 ? 0xFF0000u : kBack) << x;
}

TEST_F(PixbufIconSourceTest, DrawsAnXpmWithItsTransparentColourShowingTheTarget) {
  const std::string path = Write("icon.xpm", std::string(kXpm));
  Surface target;
  Prepare(target, 3, 3);
  ASSERT_TRUE(icons_.DrawIcon(path, 0, target));
  // 3 x 2 centred in 3 x 3: rows 0 and 1, row 2 untouched.
  const std::vector<Pixel> expected = {0x0000FF, kBack, 0xFF0000, 0x0000FF, 0x0000FF,
                                       0x0000FF, kBack, kBack,    kBack};
  // The one spare row goes below the image, since (3 - 2) / 2 is 0 in whole numbers.
  EXPECT_EQ(PixelsOf(target), expected);
}

// Each size has a colour of its own, so the colour drawn names the image taken. 24 takes the 32
// image over the nearer-looking 16, 64 finds none larger and enlarges 48, and in the mixed file 32
// goes to the PNG of 48.
TEST_F(PixbufIconSourceTest, DrawsAnIconFileFromItsImageOfTheNearestSizeLargerPreferred) {
  const std::string bitmaps = Write("sizes.ico", IconFile({{16, BitmapImage(16, kRed)},
                                                           {48, BitmapImage(48, kBlue)},
                                                           {32, BitmapImage(32, kGreen)}}));
  const std::string compressed =
      Write("mixed.ico",
            IconFile({{16, BitmapImage(16, kRed)}, {48, Png(48, 48, Plain(48, 48, kBlue))}}));
  const struct {
    std::string path;
    int edge;
    Pixel color;
  } cases[] = {
      {bitmaps, 32, 0x00FF00}, {bitmaps, 24, 0x00FF00},    {bitmaps, 16, 0xFF0000},
      {bitmaps, 64, 0x0000FF}, {compressed, 32, 0x0000FF}, {compressed, 8, 0xFF0000},
  };
  for (const auto& c : cases) {
    Surface target;
    Prepare(target, c.edge, c.edge);
    ASSERT_TRUE(icons_.DrawIconFile(c.path, target)) << c.path << " " << c.edge;
    EXPECT_EQ(PixelsOf(target), std::vector<Pixel>(c.edge * c.edge, c.color))
        << c.path << " " << c.edge;
  }
}

TEST_F(PixbufIconSourceTest, DrawsAnIconWithoutAlphaThroughItsMask) {
  // Alpha 0 everywhere: the mask decides, as Windows draws such an icon.
  const std::string noAlpha = Write("old.ico", IconFile({{4, BitmapImage(4, 0x00FF0000, true)}}));
  // With alpha the mask is not consulted.
  const std::string alpha = Write("new.ico", IconFile({{4, BitmapImage(4, 0x00FF00FF, true)}}));
  Surface target;
  Prepare(target, 4, 4);
  ASSERT_TRUE(icons_.DrawIconFile(noAlpha, target));
  // The mask hides the left half, so the target shows there and the colour appears from column 2
  // on.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, 1), x < 2 ? kBack : 0x00FF00u) << x;
  Prepare(target, 4, 4);
  ASSERT_TRUE(icons_.DrawIconFile(alpha, target));
  // The same mask is in this file, yet the left half is painted too, because the pixels carry
  // alpha 255.
  EXPECT_EQ(PixelsOf(target), std::vector<Pixel>(16, 0x00FF00));
}

TEST_F(PixbufIconSourceTest, DrawsNothingFromBrokenFilesAndSaysNothingAboutThem) {
  Bytes cutPng = Png(16, 16, Plain(16, 16, kRed));
  // The signature and header remain, so the file looks like a PNG until its data run out.
  cutPng.resize(cutPng.size() / 2);
  Bytes cutIcon = IconFile({{16, BitmapImage(16, kRed)}});
  // The directory still gives the full size, so the image it points at now ends beyond the file.
  cutIcon.resize(cutIcon.size() - 100);
  // The directory is sound here, and the image data are the broken part.
  Bytes badBitmap = IconFile({{16, Bytes(200, 0xEE)}});
  const std::string png = Write("a.png", Png(2, 2, Plain(2, 2, kRed)));
  const std::string broken[] = {
      Write("cut.png", cutPng),
      Write("cut.ico", cutIcon),
      Write("bad.ico", badBitmap),
      Write("garbage.svg", std::string("<svg><rect")),
      Write("noise.svg", std::string("\x01\x02 not xml at all")),
      Write("empty.xpm", std::string()),
      (folder_.Path() / "missing.png").string(),
      folder_.Path().string(),
  };
  Surface target;
  // GLib and the image loaders report problems on stderr, so the capture runs over all the draws
  // below and must come out empty.
  testing::internal::CaptureStderr();
  for (const std::string& path : broken) {
    // Prepared anew for each path, so that a stray pixel is blamed on the file that caused it.
    Prepare(target, 4, 4);
    EXPECT_FALSE(icons_.DrawIcon(path, 0, target)) << path;
    EXPECT_FALSE(icons_.DrawIconFile(path, target)) << path;
    EXPECT_EQ(PixelsOf(target), std::vector<Pixel>(16, kBack)) << path;
  }
  // A file holds icon 0 only; an empty target takes none.
  EXPECT_FALSE(icons_.DrawIcon(png, 1, target));
  EXPECT_FALSE(icons_.DrawIcon(png, -1, target));
  // Never resized, so it has no pixels to draw on.
  Surface empty;
  EXPECT_FALSE(icons_.DrawIcon(png, 0, empty));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(PixbufIconSourceTest, DrawsTheIconsOfTheInstalledThemes) {
  std::vector<std::string> found;
  for (const char* theme : {"/usr/share/icons/hicolor", "/usr/share/icons/Adwaita"}) {
    // With an error code, a theme that is not installed ends the loop instead of throwing. The
    // error is tested before the iterator is used.
    std::error_code error;
    // Counted per theme, so at most six files are taken from each.
    int taken = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(theme, error);
         !error && it != std::filesystem::recursive_directory_iterator() && taken < 6;
         it.increment(error)) {
      const std::string ext = it->path().extension().string();
      if (it->is_regular_file() && (ext == ".png" || ext == ".svg" || ext == ".svgz")) {
        found.push_back(it->path().string());
        ++taken;
      }
    }
  }
  // What is installed depends on the machine, so finding nothing skips the test and does not fail
  // it.
  if (found.empty()) GTEST_SKIP() << "no icon themes installed";
  for (const std::string& path : found) {
    EXPECT_EQ(icons_.CountIcons(path), 1) << path;
    Surface target;
    Prepare(target, 32, 32);
    EXPECT_TRUE(icons_.DrawIcon(path, 0, target)) << path;
    // The pictures are unknown, so it is enough that something was drawn.
    EXPECT_NE(PixelsOf(target), std::vector<Pixel>(32 * 32, kBack)) << path;
  }
}

// The feed draws each icon of the list many times: a file is read once, and
// each later draw lays the same pixels at each size, over what the target holds.
TEST_F(PixbufIconSourceTest, DrawsAFileMetAgainAsAtFirstWithoutReadingIt) {
  const std::string path =
      Write("a.png", Png(2, 2, {0x000000FF, 0x00FF0080, 0x0000FFFF, 0xFFFFFF00}));
  const std::string broken = Write("broken.png", std::string("not an image"));
  EXPECT_EQ(icons_.CountIcons(path), 1);
  Surface first, larger;
  Prepare(first, 2, 2);
  Prepare(larger, 4, 4);
  ASSERT_TRUE(icons_.DrawIcon(path, 0, first));
  ASSERT_TRUE(icons_.DrawIcon(path, 0, larger));
  // The failed draw must leave the target alone, since the pixels of the first draw are read from
  // it below.
  EXPECT_FALSE(icons_.DrawIcon(broken, 0, first));
  // From here the disk tells the opposite of what was read: the good file is gone and the broken
  // one is a valid image. Unchanged answers can only come from what icons_ kept.
  std::filesystem::remove(path);
  WriteFile(broken, Png(2, 2, Plain(2, 2, kRed)));
  EXPECT_EQ(icons_.CountIcons(path), 1);
  for (Surface* target : {&first, &larger}) {
    const std::vector<Pixel> drawn = PixelsOf(*target);
    // Puts kBack back, so the comparison sees the second draw and not what the first one left.
    Prepare(*target, target->Width(), target->Height());
    ASSERT_TRUE(icons_.DrawIcon(path, 0, *target));
    EXPECT_EQ(PixelsOf(*target), drawn);
  }
  // A failure is remembered as well, although the file could now be read.
  EXPECT_FALSE(icons_.DrawIcon(broken, 0, first));
}
