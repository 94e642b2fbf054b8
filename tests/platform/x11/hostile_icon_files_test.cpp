// Hostile files before the Linux icon source: what is no regular file, files
// over their kind's cap, images of huge declared size wherever they sit, an
// SVG that takes long to render. None is drawn, none holds the caller up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/pe_icons/pe_file_writer.h"
#include "platform/x11/icon_file_limits.h"
#include "platform/x11/not_blocking.h"
#include "platform/x11/pixbuf_icon_source.h"
#include "platform/x11/svg_rendering.h"
#include "platform/x11/temp_tree.h"

namespace {

constexpr Pixel kBack = 0x102030;

void PutBig(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back((value >> shift) & 0xFF);
}

void PutChunk(Bytes& png, const char* type, const Bytes& data) {
  PutBig(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutBig(png, static_cast<std::uint32_t>(crc32(0, png.data() + typeAt, png.size() - typeAt)));
}

// A sound PNG of w x h black pixels of one bit each, whose rows of zeros
// deflate to a few bytes apiece: small to store, huge to decode.
Bytes BlackPng(std::uint32_t w, std::uint32_t h) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBig(header, w);
  PutBig(header, h);
  header.insert(header.end(), {1, 0, 0, 0, 0});  // 1-bit grey, not interlaced
  PutChunk(png, "IHDR", header);
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  std::vector<Bytef> row(1 + (w + 7) / 8, 0), out(1 << 16);
  Bytes data;
  for (std::uint32_t y = 0; y <= h; ++y) {
    stream.next_in = row.data();
    stream.avail_in = y < h ? static_cast<uInt>(row.size()) : 0;
    const int flush = y < h ? Z_NO_FLUSH : Z_FINISH;
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      deflate(&stream, flush);
      data.insert(data.end(), out.data(), stream.next_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  PutChunk(png, "IDAT", data);
  PutChunk(png, "IEND", {});
  return png;
}

// An icon file whose one image, listed as 256 pixels, is `image`.
Bytes IconFileOf(const Bytes& image) {
  Bytes ico;
  for (std::uint32_t v : {0u, 1u, 1u}) Put(ico, v, 2);
  ico.insert(ico.end(), {0, 0, 0, 0});
  Put(ico, 1, 2);
  Put(ico, 32, 2);
  Put(ico, static_cast<std::uint32_t>(image.size()), 4);
  Put(ico, 22, 4);
  ico.insert(ico.end(), image.begin(), image.end());
  return ico;
}

Bytes TextBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A 16 x 16 red square, as an SVG and as an XPM.
const char kSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
    "<rect width='16' height='16' fill='#ff0000'/></svg>";
std::string RedXpm() {
  std::string text = "/* XPM */\nstatic char *red[] = {\"16 16 1 1\", \"r c #FF0000\",\n";
  for (int y = 0; y < 16; ++y) text += "\"" + std::string(16, 'r') + "\",\n";
  return text + "};\n";
}

// An SVG of 2,000 huge blur filters, each over the whole picture: on one
// core, half a second of rendering at 48 x 48, seconds at 256 x 256.
std::string BlurredSvg() {
  std::string filters, rects;
  for (int i = 0; i < 2000; ++i) {
    const std::string id = "f" + std::to_string(i);
    filters += "<filter id='" + id +
               "' x='-100000' y='-100000' width='200000' height='200000'>"
               "<feGaussianBlur stdDeviation='100000'/></filter>";
    rects += "<rect width='48' height='48' fill='red' filter='url(#" + id + ")'/>";
  }
  return "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>" + filters + rects +
         "</svg>";
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

class HostileIconFilesTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const Bytes& bytes) {
    std::ofstream(tree_.Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return tree_.Path(name);
  }
  // Whether icon 0 of the file draws over a 32 x 32 target (each way it is asked for).
  bool Draws(const std::string& path) {
    Surface target;
    target.SetBackColor(ColorRefFromPixel(kBack));
    target.Resize(32, 32);
    const bool drawn = icons_.DrawIcon(path, 0, target);
    EXPECT_EQ(icons_.DrawIconFile(path, target), drawn) << path;
    return drawn;
  }

  TempTree tree_;
  PixbufIconSource icons_;
};

}  // namespace

TEST_F(HostileIconFilesTest, PassesByPipesAndDevicesWithoutBlocking) {
  const std::string fifo = tree_.Path("pipe.png");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string swapped = Write("swapped.svg", TextBytes(kSvg));
  ASSERT_EQ(icons_.CountIcons(swapped), 1);
  std::filesystem::remove(swapped);
  ASSERT_EQ(mkfifo(swapped.c_str(), 0600), 0);  // after the file was counted
  const auto release = [&] {
    for (const std::string& path : {fifo, swapped})
      close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
  };
  for (const std::string& path : {fifo, std::string("/dev/zero"), swapped}) {
    const auto count = [&] { return icons_.CountIcons(path); };
    const auto draw = [&] { return Draws(path); };
    if (path != swapped) {
      EXPECT_EQ(WithoutBlocking<int>(path, count, release), 0) << path;
    }
    EXPECT_FALSE(WithoutBlocking<bool>(path, draw, release)) << path;
  }
}

// Each kind is drawn from a file of its cap's size, and not even counted
// from one a byte larger. An executable is read through a window: its cap is
// that of the offsets in its headers.
TEST_F(HostileIconFilesTest, ReadsNoFileOverItsKindsCap) {
  const Bytes png = BlackPng(16, 16);
  const struct {
    std::string name;
    Bytes bytes;
    std::uint64_t cap;
    char padding;
  } cases[] = {
      {"a.png", png, kMaxPngBytes, 0},
      {"a.ico", IconFileOf(png), kMaxIconFileBytes, 0},
      {"a.xpm", TextBytes(RedXpm()), kMaxXpmBytes, ' '},
      {"a.svg", TextBytes(kSvg), kMaxSvgBytes, ' '},
  };
  for (const auto& c : cases) {
    Bytes bytes = c.bytes;
    bytes.resize(c.cap, c.padding);
    const std::string atCap = Write("cap-" + c.name, bytes);
    EXPECT_EQ(icons_.CountIcons(atCap), 1) << atCap;
    EXPECT_TRUE(Draws(atCap)) << atCap;
    bytes.push_back(c.padding);
    const std::string over = Write("over-" + c.name, bytes);
    EXPECT_EQ(icons_.CountIcons(over), 0) << over;
    EXPECT_FALSE(Draws(over)) << over;
  }
  const Bytes program = WritePe(PeKind::Pe32, {{{16, BitmapImage(16, 0xFF0000FF)}}}).bytes;
  const std::string atCap = Write("cap.exe", program), over = Write("over.exe", program);
  std::filesystem::resize_file(atCap, kMaxExecutableBytes);
  std::filesystem::resize_file(over, kMaxExecutableBytes + 1);
  EXPECT_EQ(icons_.CountIcons(atCap), 1);
  EXPECT_TRUE(Draws(atCap));
  EXPECT_EQ(icons_.CountIcons(over), 0);
  EXPECT_FALSE(Draws(over));
}

// A sound PNG of 20000 x 20000 pixels takes 50 KB; decoded it would take
// 1.2 GB and seconds. It is not decoded alone, in an icon file or in a program.
TEST_F(HostileIconFilesTest, DecodesNoImageOverThePixelCapWhereverItSits) {
  const Bytes huge = BlackPng(20000, 20000);
  ASSERT_LT(huge.size(), kMaxIconFileBytes);
  const Bytes atCap = BlackPng(1024, 1024), overCap = BlackPng(1024, 1025);
  const std::string alone = Write("huge.png", huge);
  EXPECT_EQ(icons_.CountIcons(alone), 0);
  EXPECT_FALSE(Draws(alone));
  const struct {
    std::string name;
    Bytes image;
    bool drawn;
  } cases[] = {{"huge", huge, false}, {"over", overCap, false}, {"cap", atCap, true}};
  for (const auto& c : cases) {
    const std::string ico = Write(c.name + ".ico", IconFileOf(c.image));
    EXPECT_EQ(Draws(ico), c.drawn) << ico;
    const std::string exe = Write(c.name + ".exe", WritePe(PeKind::Pe32, {{{256, c.image}}}).bytes);
    EXPECT_EQ(icons_.CountIcons(exe), 1) << exe;
    EXPECT_EQ(Draws(exe), c.drawn) << exe;
  }
}

// A loader fed a PNG cut short gives the rows it got as the image, whatever
// the file held past them: only a PNG whole up to its end chunk is drawn.
TEST_F(HostileIconFilesTest, DrawsNoPngCutShortAloneOrInAnIconFile) {
  Bytes cut = BlackPng(16, 16);
  cut.resize(cut.size() - 12);  // its end chunk
  const std::string alone = Write("cut.png", cut);
  EXPECT_EQ(icons_.CountIcons(alone), 1);  // its header reads
  EXPECT_FALSE(Draws(alone));
  EXPECT_FALSE(Draws(Write("cut.ico", IconFileOf(cut))));
}

// Rendering would take many seconds on every core: it is given up when its
// budget is spent, and the icon is not tried again.
TEST_F(HostileIconFilesTest, GivesUpAnSvgThatRendersTooLongAndDoesNotTryItAgain) {
  const std::string path = Write("blurred.svg", TextBytes(BlurredSvg()));
  EXPECT_EQ(icons_.CountIcons(path), 1);
  auto start = std::chrono::steady_clock::now();
  Surface target;
  target.Resize(256, 256);
  EXPECT_FALSE(icons_.DrawIcon(path, 0, target));
  EXPECT_LT(MsSince(start), kSvgBudgetMs + 5000);
  start = std::chrono::steady_clock::now();
  EXPECT_FALSE(icons_.DrawIcon(path, 0, target));
  EXPECT_LT(MsSince(start), kSvgBudgetMs / 2);
}
