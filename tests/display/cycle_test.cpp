/*
 * Runs the whole display on a simulated host and checks what the icon feed draws, how long it
 * waits when there is nothing to draw, and how the effects follow one another. Each test writes an
 * icon list, plans the end of the program at a time or a frame, and then runs it; the planned end
 * is needed because the feed starts the list over for as long as the display lives. The results
 * are read afterwards from the recorded icons, sleeps and event pumps, or gathered at each frame
 * through a callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "display/display_fixture.h"

namespace {

// A screen of 2 x 2 cells of 38 pixels, so a cycle is four icons.
DisplayFixture SmallDisplay() { return DisplayFixture(76, 76); }

std::vector<std::string> IconsAsText(const SyntheticIcons& icons) {
  std::vector<std::string> out;
  for (const auto& [path, index] : icons.Drawn()) out.push_back(path + "#" + std::to_string(index));
  return out;
}

}  // namespace

TEST(IconFeed, ReadsTheListCyclicallyAndSkipsFilesWithoutIcons) {
  DisplayFixture f = SmallDisplay();
  f.UseFiles({{"C:\\one.dll", 1}, {"C:\\five.exe", 5}, {"C:\\none.dll", 0}});
  f.host.AtTime(60000, [&] { f.host.EndProgram(); });
  f.Run();
  const std::vector<std::string> drawn = IconsAsText(f.icons);
  ASSERT_GE(drawn.size(), 13u);
  const std::vector<std::string> expected = {
      "C:\\one.dll#0",  "C:\\five.exe#0", "C:\\five.exe#1", "C:\\five.exe#2", "C:\\five.exe#3",
      "C:\\five.exe#4", "C:\\one.dll#0",  "C:\\five.exe#0", "C:\\five.exe#1", "C:\\five.exe#2",
      "C:\\five.exe#3", "C:\\five.exe#4", "C:\\one.dll#0"};
  // One pass gives 1 + 5 + 0 = 6 icons, so 13 entries cover two passes and the start of a third.
  // Only this beginning is compared, because the number drawn in the minute is left open.
  EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 13), expected);
}

TEST(IconFeed, AnIconFileTakesTheIconFilePathWhateverTheCase) {
  DisplayFixture f = SmallDisplay();
  f.UseFiles({{"C:\\a.Ico", 1}, {"C:\\b.ICO", 1}, {"C:\\broken.ico", 0}});
  f.icons.AddBrokenIconFile("C:\\broken.ico");
  f.host.AtTime(60000, [&] { f.host.EndProgram(); });
  f.Run();
  // The broken icon file still uses a cell: a plain icon_color square.
  EXPECT_GE(f.form.Context().cycleNumber, 2);
  EXPECT_EQ(f.icons.Drawn().front().first, "C:\\a.Ico");
}

TEST(IconFeed, ACycleEndingInsideAFileGoesOnWithItsRest) {
  DisplayFixture f = SmallDisplay();
  f.UseFiles({{"C:\\six.dll", 6}});
  f.host.AtTime(30000, [&] { f.host.EndProgram(); });
  f.Run();
  const auto& drawn = f.icons.Drawn();
  ASSERT_GE(drawn.size(), 8u);
  // Cells 1-4 hold icons 0-3; the next cycle begins with icons 4 and 5.
  EXPECT_EQ(drawn[4].second, 4);
  EXPECT_EQ(drawn[5].second, 5);
  // The file is the only record, so after icon 5 the list starts over at icon 0 within the same
  // cycle: the second cycle fills its four cells with 4, 5, 0 and 1.
  EXPECT_EQ(drawn[6].second, 0);
}

// The waits double from 100 ms up to 5 s, with events served throughout.
TEST(IconFeed, NoListOrNoRecordWaitsWithEventsServed) {
  for (bool listExists : {false, true}) {
    DisplayFixture f = SmallDisplay();
    // An empty list still creates the list file, so the two rounds tell a missing list from one
    // without records.
    if (listExists) f.UseFiles({});
    f.host.AtTime(30000, [&] { f.host.EndProgram(); });
    EXPECT_TRUE(f.Run());
    // Doubling 3200 would give 6400, which the limit cuts to 5000. The eight waits add up to 16300
    // ms and so fit well within the 30 seconds.
    const std::vector<int> growing = {100, 200, 400, 800, 1600, 3200, 5000, 5000};
    ASSERT_GE(f.host.Sleeps().size(), growing.size());
    EXPECT_TRUE(std::equal(growing.begin(), growing.end(), f.host.Sleeps().begin()));
    EXPECT_LT(f.host.Pumps(), 100);
  }
}

TEST(IconFeed, AListOfVanishedFilesDoesNotSpin) {
  DisplayFixture f = SmallDisplay();
  f.UseFiles({{"C:\\gone1.dll", 0}, {"C:\\gone2.dll", 0}});
  f.host.AtTime(1000, [&] { f.host.EndProgram(); });
  EXPECT_TRUE(f.Run());
  // Without a wait after a fruitless pass the feed would go round the two records without pause,
  // and the pumps would far exceed this bound.
  EXPECT_LT(f.host.Pumps(), 100);
}

// Files that take 10 ms each to be found gone.
class SlowGoneFiles : public IconSource {
 public:
  explicit SlowGoneFiles(TestClock& clock) : clock_(clock) {}
  int CountIcons(const std::string&) override {
    // Moves the simulated clock, not the real one, so the feed measures a pass of known length.
    // The clock must therefore be that of the host the form runs on.
    clock_.AdvanceMs(10);
    return 0;
  }
  bool DrawIcon(const std::string&, int, Surface&) override { return false; }
  bool DrawIconFile(const std::string&, Surface&) override { return false; }

 private:
  TestClock& clock_;
};

// A pass of 100 such files takes a second: the wait after it is nineteen, so
// the feed spends at most a twentieth of its time on a list that draws nothing. The
// notice is given once, with the list's size, however many passes follow.
TEST(IconFeed, APassThatDrewNothingIsFollowedByNineTimesItsLengthAndOneNotice) {
  DisplayFixture f = SmallDisplay();
  std::vector<std::pair<std::string, int>> gone;
  for (int n = 0; n < 100; ++n) gone.emplace_back("C:\\gone" + std::to_string(n) + ".dll", 0);
  f.UseFiles(gone);
  SlowGoneFiles slow(f.host.Clock());
  // The fixture's own form is bound to its synthetic icons, so a second one is built on the same
  // host with the slow source. Run would show the fixture's form, which is why the steps are done
  // by hand below.
  DisplayForm form{
      f.host, f.start, f.random, f.settings, slow, f.cd, [&f] { return OpenIconList(f.files); }};
  std::vector<std::int64_t> notices;
  form.SetNoIconsNotice([&](Surface&, std::int64_t records) { notices.push_back(records); });
  // A pass of 1 second and a wait of 19 make a round of 20 seconds, so three full rounds fit into
  // 70.
  f.host.AtTime(70000, [&] { f.host.EndProgram(); });
  form.Show();
  EXPECT_THROW(f.host.RunUntilNoWindows(), ProgramEnded);
  ASSERT_GE(f.host.Sleeps().size(), 3u);
  for (const int wait : f.host.Sleeps()) EXPECT_EQ(wait, 19000);
  EXPECT_EQ(notices, std::vector<std::int64_t>{100});
}

TEST(IconFeed, AListThatDrawsGivesNoNotice) {
  DisplayFixture f = SmallDisplay();
  f.UseFiles({{"C:\\one.dll", 1}});
  int notices = 0;
  f.form.SetNoIconsNotice([&](Surface&, std::int64_t) { ++notices; });
  f.host.AtTime(20000, [&] { f.host.EndProgram(); });
  EXPECT_TRUE(f.Run());
  // Without this check the test would also pass if the feed had never run.
  EXPECT_FALSE(f.icons.Drawn().empty());
  EXPECT_EQ(notices, 0);
}

TEST(EffectCycle, FirstCyclePlaysRowOneOfAFreshShuffleAndTheNinthReshuffles) {
  DisplayFixture f = SmallDisplay();
  f.UseFiles({{"C:\\many.dll", 400}});
  struct Seen {
    int cycle, slot;
    std::array<std::array<int, 3>, 9> order;
  };
  std::vector<Seen> seen;
  f.host.Frames().onFrame = [&](const Frame&, const Surface&) {
    const DisplayContext& d = f.form.Context();
    // The callback comes with every frame, but only the first frame of a cycle is recorded. The
    // order is copied because the next shuffle replaces it.
    if (seen.empty() || seen.back().cycle != d.cycleNumber) {
      seen.push_back({d.cycleNumber, d.EffectSlot, d.EffectOrder});
    }
    // Frame 0 is already past, so the end comes at the next event pump and not from within this
    // callback.
    if (d.cycleNumber == 10) f.host.AtFrame(0, [&] { f.host.EndProgram(); });
  };
  f.Run();
  ASSERT_GE(seen.size(), 10u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(seen[i].cycle, i + 1);
    EXPECT_EQ(seen[i].slot, i % 8 + 1);
  }
  // Cycles 1 to 8 use up the slots of one shuffle; cycle 9 is back at slot 1 and needs a new one.
  EXPECT_EQ(seen[0].order, seen[7].order);
  EXPECT_NE(seen[7].order, seen[8].order);
  for (const Seen& s : {seen[0], seen[8]}) {
    for (int column = 1; column <= 2; ++column) {
      std::set<int> values;
      for (int slot = 1; slot <= 8; ++slot) values.insert(s.order[slot][column]);
      // Eight slots can only yield all eight values if none repeats, so each column is a
      // permutation of 1 to 8. Row 0 and column 0 are left out.
      EXPECT_EQ(values, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
  }
}

// Pic_Null, Pic_Copy and the snapshot's squares held apart take turns: only
// one holds pixels at a time, at most a screen of them, whichever effect draws.
TEST(EffectCycle, TheFillsHoldingAreaAndTheClearsSnapshotTakeTurns) {
  DisplayFixture f = SmallDisplay();
  f.UseFiles({{"C:\\many.dll", 400}});
  int fillFrames = 0, copyFrames = 0, heldFrames = 0;
  f.host.Frames().onFrame = [&](const Frame&, const Surface&) {
    const DisplayContext& d = f.form.Context();
    const auto pixels = [](const Surface& s) { return std::size_t(s.Width()) * s.Height(); };
    const std::size_t screen = pixels(d.Pic_Dummy);
    const std::size_t null = pixels(d.Pic_Null), copy = pixels(d.Pic_Copy);
    const std::size_t held = d.effects.snapshotIcons.PixelCount();
    // Each comparison adds 0 or 1, so the sum is the number of areas holding pixels. Since it must
    // be exactly 1, the last branch of the count below stands for the held squares.
    EXPECT_EQ((null > 0) + (copy > 0) + (held > 0), 1);
    EXPECT_TRUE(null == 0 || null == screen);
    EXPECT_TRUE(copy == 0 || copy == screen);
    EXPECT_LE(held, screen);
    ++(null ? fillFrames : copy ? copyFrames : heldFrames);
    if (d.cycleNumber == 10) f.host.AtFrame(0, [&] { f.host.EndProgram(); });
  };
  f.Run();
  // All three kinds of frame must have occurred, or the checks above would say nothing about the
  // missing one.
  EXPECT_GT(fillFrames, 0);
  EXPECT_GT(copyFrames, 0);
  EXPECT_GT(heldFrames, 0);
}

TEST(EffectCycle, NegativePauseSleepsNothing) {
  DisplayFixture f = SmallDisplay();
  f.settings.Pc_Spec = -5;
  f.UseFiles({{"C:\\many.dll", 40}});
  f.EndAtFrame(50);
  f.Run();
  // An empty record would let the loop below pass without checking anything.
  ASSERT_FALSE(f.host.Sleeps().empty());
  for (int ms : f.host.Sleeps()) EXPECT_GE(ms, 0);
}
