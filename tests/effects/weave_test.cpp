#include "effects/clear/weave.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "display/display_fixture.h"

namespace {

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

// Runs the weave and keeps copies of the frames wanted (from 0; -1 is the last).
struct WeaveRun {
  int frames = 0;
  std::map<int, std::vector<Pixel>> kept;
  int width = 0;
  Pixel At(int frame, int x, int y) const { return kept.at(frame)[y * width + x]; }
};

WeaveRun RunWeave(DisplayFixture& f, DisplayContext& d, std::vector<int> wanted) {
  WeaveRun run;
  run.width = d.Display.Width();
  std::vector<Pixel> previous;
  f.host.Frames().onFrame = [&](const Frame&, const Surface& image) {
    const std::vector<Pixel> pixels(image.Pixels(),
                                    image.Pixels() + image.Width() * image.Height());
    for (int w : wanted) {
      if (w == run.frames) run.kept[w] = pixels;
    }
    previous = pixels;
    ++run.frames;
  };
  ClearWeave(d);
  run.kept[-1] = previous;
  f.host.Frames().onFrame = nullptr;
  return run;
}

}  // namespace

TEST(Weave, ShowsScreenHOverPaceFramesTheFirstEqualToTheSnapshot) {
  DisplayFixture f;
  DisplayContext& d = f.Load();
  PaintSnapshot(d);
  d.settings.icon_Fast = 4;
  const WeaveRun run = RunWeave(f, d, {0});
  EXPECT_EQ(run.frames, 190);
  EXPECT_TRUE(std::equal(run.kept.at(0).begin(), run.kept.at(0).end(), d.Pic_Copy.Pixels()));
}

TEST(Weave, ColumnsLieOverRowsAboveTheDiagonalAndUncoveredPartsShowTheBackground) {
  DisplayFixture f;
  f.settings.back_color = 0x00FF00;
  DisplayContext& d = f.Load();
  PaintSnapshot(d);
  d.settings.icon_Fast = 4;
  const WeaveRun run = RunWeave(f, d, {1});
  // Frame 1: columns moved by 4, rows by D = 988 x 4 / 760, which rounds to 5.
  EXPECT_EQ(run.At(1, 100, 10), d.Pic_Copy.At(100, 6));   // even column 100 slid down, on top
  EXPECT_EQ(run.At(1, 10, 100), d.Pic_Copy.At(5, 100));   // even row 100 slid right, on top
  EXPECT_EQ(run.At(1, 10, 101), d.Pic_Copy.At(15, 101));  // odd row 101 slid left
  // In the last frame shown the top-left corner has been left by rows and columns.
  EXPECT_EQ(run.At(-1, 10, 10), PixelFromColorRef(0x00FF00));
}

TEST(Weave, PaceOfZeroOrLessRunsAsOne) {
  DisplayFixture f(1024, 190);  // 26 x 5 cells: ScreenH 190
  DisplayContext& d = f.Load();
  for (int pace : {0, -3}) {
    d.settings.icon_Fast = static_cast<std::int16_t>(pace);
    const int before = f.host.Frames().Count();
    ClearWeave(d);
    EXPECT_EQ(f.host.Frames().Count() - before, 190) << pace;
  }
}
