/*
 * Runs whole render sessions through RunRender on a tiny screen and judges them by what they leave
 * behind: the exit status, the text on the two streams, the trace file and the PNG frames. The
 * fixture supplies small options, a scratch folder and fresh streams for each run; a test changes
 * a few options, calls Run and reads the results back. Frame counts are taken from the printed
 * cycle lines and checked against the trace or against another run.
 */
#include "apps/render/render_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/render/png_writer.h"
#include "apps/render/read_png.h"
#include "apps/render/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for each test's output.
class RenderSession : public ::testing::Test {
 protected:
  // A grid of 5 x 2 cells, so a cycle is short.
  static RenderOptions Small() {
    RenderOptions o;
    o.screenWidth = 200;
    o.screenHeight = 100;
    return o;
  }

  int Run(const RenderOptions& o) {
    // Some tests call Run several times, so the streams are emptied first; afterwards they hold
    // the text of the latest run alone.
    out_.str({});
    err_.str({});
    return RunRender(o, out_, err_);
  }

  std::vector<std::string> Lines(const fs::path& file) const {
    // A file that cannot be opened gives no lines rather than a failure, so a test that compares
    // traces must also check that they are not empty.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Has to be declared before dir_, which is initialised from it.
  const ScratchFolder scratch_;
  const fs::path dir_ = scratch_.Path();
  std::ostringstream out_, err_;
};

int FramesOfSummary(const std::string& line) {
  // The count follows the last ", " of the line, and stoi stops at the space after the digits:
  // "..., clear 4 ClearWeave, 37 frames" gives 37. The text must contain that separator; the whole
  // output of a one-cycle run works as well.
  const std::size_t comma = line.rfind(", ");
  return std::stoi(line.substr(comma + 2));
}

}  // namespace

TEST_F(RenderSession, PrintsACycleLinePerCycleAndTracesEachOfItsFrames) {
  RenderOptions o = Small();
  o.fill = 8;
  o.clear = 4;
  o.cycles = 2;
  o.traceFile = (dir_ / "trace.jsonl").string();
  ASSERT_EQ(Run(o), 0) << err_.str();

  std::vector<std::string> summary;
  std::istringstream printed(out_.str());
  for (std::string line; std::getline(printed, line);) summary.push_back(line);
  // Fatal on a mismatch, because the loop below indexes both lines.
  ASSERT_EQ(summary.size(), 2u) << out_.str();
  int frames = 0;
  for (int c = 0; c < 2; ++c) {
    const std::string head =
        "cycle " + std::to_string(c + 1) + ": fill 8 FillZoomDrop, clear 4 ClearWeave, ";
    EXPECT_EQ(summary[c].substr(0, head.size()), head);
    frames += FramesOfSummary(summary[c]);
  }

  const std::vector<std::string> trace = Lines(o.traceFile);
  ASSERT_EQ(static_cast<int>(trace.size()), frames);
  // Frame numbers run on across cycles. If the first cycle had 40 frames, frame 41 would be the
  // first one traced as cycle 2.
  const int firstCycleFrames = FramesOfSummary(summary[0]);
  for (int n = 1; n <= frames; ++n) {
    const std::string head = "{\"frame\":" + std::to_string(n) +
                             ",\"cycle\":" + (n <= firstCycleFrames ? "1" : "2") + ",\"effect\":\"";
    EXPECT_EQ(trace[n - 1].substr(0, head.size()), head) << trace[n - 1].substr(0, 80);
  }
  // The first frame of the fill restores the committed picture onto Display.
  EXPECT_NE(trace[0].find("\"effect\":\"FillZoomDrop\""), std::string::npos);
  EXPECT_NE(trace[0].find("{\"op\":\"BitBlt\",\"src\":\"Pic_Dummy\""), std::string::npos);
  // Frame n is at index n - 1, so this is the last frame of the first cycle, which has to belong
  // to the clear.
  EXPECT_NE(trace[firstCycleFrames - 1].find("\"effect\":\"ClearWeave\""), std::string::npos);
}

TEST_F(RenderSession, TheSameSeedGivesTheSameFramesAndAnotherSeedOthers) {
  auto traceOf = [&](std::uint64_t seed, const std::string& name) {
    RenderOptions o = Small();
    o.seed = seed;
    o.traceFile = (dir_ / name).string();
    EXPECT_EQ(Run(o), 0) << err_.str();
    return Lines(o.traceFile);
  };
  const std::vector<std::string> a = traceOf(7, "a"), b = traceOf(7, "b"), c = traceOf(8, "c");
  // Two missing traces would compare equal, so the first must have content before the comparison
  // means anything.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(RenderSession, StopsAfterTheFramesAskedForAndWritesEveryNthAsPng) {
  RenderOptions o = Small();
  o.frames = 10;
  o.cycles = 1;
  o.outDir = (dir_ / "png").string();
  // Counting starts with the first frame: 1, 5 and 9 are written, and 13 would lie past the limit
  // of 10.
  o.pngEvery = 4;
  o.traceFile = (dir_ / "trace.jsonl").string();
  ASSERT_EQ(Run(o), 0) << err_.str();
  EXPECT_EQ(Lines(o.traceFile).size(), 10u);
  EXPECT_NE(out_.str().find(", 10 frames (stopped)"), std::string::npos) << out_.str();
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(o.outDir)) {
    files.push_back(entry.path().filename().string());
  }
  // A directory iterator returns entries in no set order.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files,
            (std::vector<std::string>{"frame-000001.png", "frame-000005.png", "frame-000009.png"}));
  std::ifstream png(dir_ / "png" / "frame-000005.png", std::ios::binary);
  // The signature has eight bytes and no zero byte, so the plain string literal below holds all of
  // it.
  std::string signature(8, '\0');
  png.read(signature.data(), 8);
  EXPECT_EQ(signature, std::string("\x89PNG\r\n\x1a\n"));
}

// At 200 % on a screen twice as large, every length the effects draw is
// twice as long, so each fill and clear shows as many frames as at 100 %.
TEST_F(RenderSession, AtTwiceTheDpiOnATwiceLargerScreenEachEffectShowsAsManyFrames) {
  // Plays effect k as both fill and clear in a single cycle, so the one printed count covers the
  // two together.
  auto framesOf = [&](int k, int dpi, int scale) {
    RenderOptions o = Small();
    o.screenWidth *= scale;
    o.screenHeight *= scale;
    o.dpi = dpi;
    o.fill = o.clear = k;
    EXPECT_EQ(Run(o), 0) << err_.str();
    return FramesOfSummary(out_.str());
  };
  for (int k = 1; k <= 8; ++k) {
    const int at96 = framesOf(k, 96, 1);
    EXPECT_GT(at96, 0);
    EXPECT_EQ(framesOf(k, 192, 2), at96) << "fill and clear " << k;
  }
}

TEST_F(RenderSession, AGridWithoutACellFailsWithAMessage) {
  RenderOptions o = Small();
  // Icons of this size leave no room for a cell on the 200 x 100 screen.
  o.settings = {{"icon_Size", "500"}};
  EXPECT_EQ(Run(o), 1);
  EXPECT_NE(err_.str().find("no cell"), std::string::npos);
  EXPECT_TRUE(out_.str().empty());
}

TEST_F(RenderSession, InRealTimeWaitsOutThePausesAndReportsTheCpuShare) {
  RenderOptions o = Small();
  o.frames = 6;
  o.cycles = 1;
  o.settings = {{"pc_spec", "25"}};
  o.realTime = true;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Run(o), 0) << err_.str();
  // Six frames have five pauses between them, 125 ms at 25 ms each. Only a lower bound is checked,
  // since a busy machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5 * 25));
  EXPECT_NE(out_.str().find("\ncpu "), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("% of one core over "), std::string::npos) << out_.str();
}

// A folder of two icons, a red PNG in a size folder and a blue SVG, and a
// file of no icon kind: every icon of the grid is one of the two colours.
TEST_F(RenderSession, DrawsTheIconsOfTheImageFilesUnderTheIconsFolder) {
  const fs::path icons = dir_ / "icons-folder";
  fs::create_directories(icons / "32x32" / "apps");
  Surface red("red");
  red.Resize(32, 32);
  red.SetBackColor(0x0000FF);  // 0x00BBGGRR
  ASSERT_TRUE(WritePng((icons / "32x32" / "apps" / "red.png").string(), red));
  std::ofstream(icons / "blue.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
         "<rect width='16' height='16' fill='#0000ff'/></svg>";
  std::ofstream(icons / "notes.txt") << "not an icon";

  RenderOptions o = Small();
  o.fill = 8;
  o.clear = 4;
  o.iconsDir = icons.string();
  o.outDir = (dir_ / "png").string();
  ASSERT_EQ(Run(o), 0) << err_.str();

  // The list alternates the two, so the full grid shows five cells of each, whole, and nothing
  // else.
  constexpr std::size_t kFiveIcons = 5 * 32 * 32;
  // Frames during the fill and the clear show an incomplete grid, so one matching frame among all
  // those written is enough.
  bool fullGridSeen = false;
  for (const auto& entry : fs::directory_iterator(o.outDir)) {
    std::size_t red = 0, blue = 0, others = 0;
    for (const Pixel p : ReadPng(entry.path()).pixels) {
      if (p == 0xFF0000) {
        ++red;
      } else if (p == 0x0000FF) {
        // ReadPng gives 0x00RRGGBB, so 0x0000FF is blue here, while the same number passed to
        // SetBackColor above meant red.
        ++blue;
      } else if (p != 0) {
        ++others;
      }
    }
    // Each colour needs 5 x 1024 = 5120 pixels. The SVG is 16 pixels wide, so the blue count is
    // reached only if it is drawn enlarged to 32.
    fullGridSeen |= red == kFiveIcons && blue == kFiveIcons && others == 0;
  }
  EXPECT_TRUE(fullGridSeen);
}

TEST_F(RenderSession, AnIconsFolderWithoutIconFilesFailsWithOneLine) {
  const fs::path empty = dir_ / "empty", textOnly = dir_ / "text-only";
  fs::create_directories(empty);
  fs::create_directories(textOnly);
  std::ofstream(textOnly / "readme.txt") << "no icon here";
  // A missing folder, an empty one and one without icon files all end with the same status and
  // message.
  for (const fs::path& folder : {dir_ / "missing", empty, textOnly}) {
    RenderOptions o = Small();
    o.iconsDir = folder.string();
    EXPECT_EQ(Run(o), 2) << folder;
    EXPECT_EQ(err_.str(),
              "pikrim-render: no PNG, SVG, XPM or ICO file under " + folder.string() + "\n");
    EXPECT_TRUE(out_.str().empty());
  }
}

// Files that look like icons but do not decode: the run ends at once, before any frame.
TEST_F(RenderSession, AnIconsFolderOfWhichNoFileDecodesFailsWithOneLine) {
  const fs::path icons = dir_ / "undecodable";
  fs::create_directories(icons / "48x48" / "apps");
  Surface red("red");
  red.Resize(48, 48);
  red.SetBackColor(0x0000FF);
  // Kept outside the icons folder, so that it is not among the five files listed.
  const fs::path whole = dir_ / "whole.png";
  ASSERT_TRUE(WritePng(whole.string(), red));
  fs::copy_file(whole, icons / "48x48" / "apps" / "cut.png");
  fs::resize_file(icons / "48x48" / "apps" / "cut.png", 60);  // the header reads, the image not
  std::ofstream(icons / "noise.png") << "not a picture";
  std::ofstream(icons / "broken.svg") << "<svg xmlns='http://www.w3.org/2000/svg'";
  std::ofstream(icons / "empty.xpm");
  // The length is passed because the data starts with a zero byte, at which a plain literal would
  // end. The bytes announce one icon and stop inside its entry.
  std::ofstream(icons / "garbled.ico", std::ios::binary) << std::string("\0\0\1\0\1\0\xff", 7);

  RenderOptions o = Small();
  o.frames = 5;
  o.iconsDir = icons.string();
  o.traceFile = (dir_ / "trace.jsonl").string();
  EXPECT_EQ(Run(o), 2);
  EXPECT_EQ(err_.str(), "pikrim-render: none of the icon files under " + icons.string() +
                            " decodes (5 listed)\n");
  EXPECT_TRUE(out_.str().empty());
  EXPECT_TRUE(Lines(o.traceFile).empty());

  // One file that decodes among them is enough, wherever the list holds it.
  fs::copy_file(whole, icons / "zz-whole.png");
  // The same options now succeed, and the trace holds the five frames asked for.
  EXPECT_EQ(Run(o), 0) << err_.str();
  EXPECT_EQ(Lines(o.traceFile).size(), 5u);
}
