#include "effects/clear/interlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "display/display_fixture.h"
#include "display/effect_table.h"

namespace {

constexpr ColorRef kBack = 0x00203040;
constexpr float kRows = 0.49f, kColumns = 0.5f;

// Takes the snapshot as a full grid does, then fills it with a pattern that
// tells every pixel apart.
void PaintSnapshot(DisplayContext& d) {
  d.Pic_Copy.CopyFrom(d.Pic_Dummy);
  for (int y = 0; y < d.Pic_Copy.Height(); ++y) {
    for (int x = 0; x < d.Pic_Copy.Width(); ++x) {
      d.Pic_Copy.WritablePixels()[y * d.Pic_Copy.Width() + x] =
          static_cast<Pixel>((x * 7919 + y * 104729) & 0xFFFFFF);
    }
  }
}

// Runs the clear with the coin toss forced; keeps the frames wanted (from 0;
// -1 is the last one shown).
struct InterlaceRun {
  int frames = 0;
  bool firstIsSnapshot = false;
  std::map<int, std::vector<Pixel>> kept;
  int width = 0;
  Pixel At(int frame, int x, int y) const { return kept.at(frame)[y * width + x]; }
};

InterlaceRun RunInterlace(DisplayFixture& f, DisplayContext& d, float toss,
                          std::vector<int> wanted = {}) {
  InterlaceRun run;
  run.width = d.Display.Width();
  std::vector<Pixel> last;
  f.random.Queue(toss);
  f.host.Frames().onFrame = [&](const Frame&, const Surface& image) {
    const Pixel* p = image.Pixels();
    const int n = image.Width() * image.Height();
    if (run.frames == 0) run.firstIsSnapshot = std::equal(p, p + n, d.Pic_Copy.Pixels());
    const auto keeps = [&](int frame) {
      return std::find(wanted.begin(), wanted.end(), frame) != wanted.end();
    };
    if (keeps(-1)) last.assign(p, p + n);
    if (keeps(run.frames)) run.kept[run.frames].assign(p, p + n);
    ++run.frames;
  };
  ClearInterlace(d);
  if (!last.empty()) run.kept[-1] = last;
  f.host.Frames().onFrame = nullptr;
  return run;
}

}  // namespace

TEST(Interlace, ShowsScreenOverPaceFramesTheFirstEqualToTheSnapshot) {
  // Rows take ScreenW / S frames, columns ScreenH / S; from pace 0 down the
  // lines would never leave the screen: they move as at pace 1.
  const struct {
    int w, h, pace;
    float toss;
    int frames;
  } cases[] = {{1024, 768, 4, kRows, 247}, {1024, 768, 4, kColumns, 190},
               {228, 152, 11, kRows, 20},  {228, 152, 0, kColumns, 152},
               {228, 152, -5, kRows, 228}, {117, 117, 5, kRows, 23}};
  for (const auto& c : cases) {
    DisplayFixture f(c.w, c.h);
    if (c.w == 117) {  // 3 x 3 cells of 39 pixels: an odd ScreenH
      f.settings.icon_Size = 33;
      f.settings.CellSize = 39;
    }
    f.settings.icon_Fast = static_cast<std::int16_t>(c.pace);
    DisplayContext& d = f.Load();
    PaintSnapshot(d);
    const InterlaceRun run = RunInterlace(f, d, c.toss);
    EXPECT_EQ(run.frames, c.frames) << c.w << "x" << c.h << " pace " << c.pace;
    EXPECT_TRUE(run.firstIsSnapshot) << c.w << "x" << c.h << " pace " << c.pace;
  }
}

TEST(Interlace, AlternateLinesSlideApartOverTheBackground) {
  DisplayFixture f(228, 152);
  f.settings.back_color = kBack;
  f.settings.icon_Fast = 4;
  DisplayContext& d = f.Load();
  PaintSnapshot(d);
  const Pixel back = PixelFromColorRef(kBack);

  const InterlaceRun rows = RunInterlace(f, d, kRows, {1, -1});
  EXPECT_EQ(rows.frames, 57);
  EXPECT_EQ(rows.At(1, 100, 10), d.Pic_Copy.At(96, 10));   // even row slid right
  EXPECT_EQ(rows.At(1, 100, 11), d.Pic_Copy.At(104, 11));  // odd row slid left
  EXPECT_EQ(rows.At(1, 2, 10), back);                      // left of an even row
  EXPECT_EQ(rows.At(1, 226, 11), back);                    // right of an odd row
  EXPECT_EQ(rows.At(-1, 0, 10), back);                     // shifted by 224 in the last frame
  EXPECT_EQ(rows.At(-1, 227, 10), d.Pic_Copy.At(3, 10));
  EXPECT_EQ(rows.At(-1, 0, 11), d.Pic_Copy.At(224, 11));

  const InterlaceRun columns = RunInterlace(f, d, kColumns, {1});
  EXPECT_EQ(columns.frames, 38);
  EXPECT_EQ(columns.At(1, 10, 100), d.Pic_Copy.At(10, 96));   // even column slid down
  EXPECT_EQ(columns.At(1, 11, 100), d.Pic_Copy.At(11, 104));  // odd column slid up
  EXPECT_EQ(columns.At(1, 10, 2), back);
  EXPECT_EQ(columns.At(1, 11, 150), back);
}

TEST(Interlace, RowsAndColumnsEachComeUpAboutHalfTheTime) {
  DisplayFixture f(76, 38);  // 2 x 1 cells; at pace 10 rows show 7 frames, columns 3
  f.settings.icon_Fast = 10;
  DisplayContext& d = f.Load();
  constexpr int kRuns = 400;
  int rows = 0;
  for (int i = 0; i < kRuns; ++i) {
    const int before = f.host.Frames().Count();
    const int reseeds = f.random.Reseeds();
    ClearInterlace(d);
    const int frames = f.host.Frames().Count() - before;
    ASSERT_TRUE(frames == 7 || frames == 3) << frames;
    ASSERT_EQ(f.random.Reseeds(), reseeds + 1);
    if (frames == 7) ++rows;
  }
  EXPECT_GT(rows, kRuns * 2 / 5);
  EXPECT_LT(rows, kRuns * 3 / 5);
}

TEST(Interlace, IsClearSequenceSeven) {
  DisplayFixture f(228, 152);
  DisplayContext& d = f.Load();
  f.random.Queue(kColumns);
  RunClear(d, 7);
  EXPECT_EQ(d.effect, "ClearInterlace");
  EXPECT_EQ(f.host.Frames().Count(), 152 / 4);
}
