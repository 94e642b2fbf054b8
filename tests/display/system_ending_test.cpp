// The display ended by the system rather than the user: closed, the session
// ending, the screen changing under it, buffers that do not fit in memory;
// and movement over the form when no grid fits, where the form is all the
// user sees.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "common/command_switch.h"
#include "display/display_fixture.h"

namespace {

TestWindow& DisplayWindow(TestHost& host) { return *host.FindWindow("ピクリム(Main)"); }

struct SystemEnding {
  const char* name;
  std::function<void(TestHost&)> end;
};

}  // namespace

// In the middle of the feed, with music playing: the close handler runs once,
// the pointer comes back, the CD stops, and no frame follows.
TEST(DisplaySystemEnding, EveryEndByTheSystemCleansUpAndStopsTheFeed) {
  const SystemEnding endings[] = {
      {"closed (WM_CLOSE)", [](TestHost& h) { CloseBySystem(h, DisplayWindow(h)); }},
      {"session ends (WM_ENDSESSION)", [](TestHost& h) { h.EndProgram(); }},
      {"resolution changes (WM_DISPLAYCHANGE)",
       [](TestHost& h) { DeliverDisplayChange(DisplayWindow(h)); }},
  };
  for (const SystemEnding& ending : endings) {
    DisplayFixture f;
    f.settings.BGM = 1;
    f.cd.InsertDisc(5, 60'000);
    f.UseFiles({{"C:\\a.dll", 400}});
    int framesAtEnd = -1;
    f.host.AtFrame(30, [&] {
      framesAtEnd = f.host.Frames().Count();
      ending.end(f.host);
    });
    EXPECT_TRUE(f.Run()) << ending.name;
    EXPECT_EQ(f.host.Frames().Count(), framesAtEnd) << ending.name;
    EXPECT_TRUE(f.host.OpenWindows().empty()) << ending.name;
    EXPECT_EQ(f.host.CursorShowCount(), 0) << ending.name;
    EXPECT_FALSE(f.cd.IsOpen()) << ending.name;
    EXPECT_EQ(f.cd.Commands().back(), "close cdaudio") << ending.name;
  }
}

// Like a click, a change of the screen ends the display in every mode, also
// where movement is ignored.
TEST(DisplaySystemEnding, DisplayChangeEndsEvenWithAnEmptyCommandLine) {
  DisplayFixture f(1024, 768, StartRequestOf(""));
  f.Load();
  EXPECT_TRUE(EndsProgram([&] { DeliverDisplayChange(DisplayWindow(f.host)); }));
  EXPECT_TRUE(f.host.OpenWindows().empty());
}

TEST(DisplayBlackStrip, MovementThereIsNotWatchedAroundAGrid) {
  DisplayFixture f;  // 26 x 20 cells of 38: Display at (18, 4)
  f.Load();
  WindowEvents& box = *f.host.FindPicture("Display")->Events();
  WindowEvents& form = *DisplayWindow(f.host).Events();
  EXPECT_FALSE(EndsProgram([&] {
    form.OnMouseMove(5, 104);
    form.OnMouseMove(1020, 2);
  }));
  EXPECT_FALSE(EndsProgram([&] { box.OnMouseMove(100, 100); }));  // the first one over Display
  EXPECT_TRUE(EndsProgram([&] { box.OnMouseMove(101, 101); }));
}

// An icon size beyond the screen leaves no grid: the whole form is black
// strip, and a movement there ends the display like one over a grid.
TEST(DisplayBlackStrip, MovementEndsADisplayWithoutCells) {
  DisplayFixture f;
  f.settings.icon_Size = 5000;
  f.settings.CellSize = 5006;
  f.Load();
  ASSERT_EQ(f.host.FindPicture("Display")->Bounds().Width(), 0);
  WindowEvents& form = *DisplayWindow(f.host).Events();
  EXPECT_FALSE(EndsProgram([&] { form.OnMouseMove(100, 100); }));  // recorded
  EXPECT_FALSE(EndsProgram([&] { form.OnMouseMove(100, 400); }));  // x unchanged
  EXPECT_TRUE(EndsProgram([&] { form.OnMouseMove(600, 400); }));
}

TEST(DisplayBlackStrip, MovementThereIsIgnoredWithAnEmptyCommandLine) {
  DisplayFixture f(1024, 768, StartRequestOf(""));
  f.Load();
  WindowEvents& form = *DisplayWindow(f.host).Events();
  EXPECT_FALSE(EndsProgram([&] {
    form.OnMouseMove(1, 1);
    form.OnMouseMove(1020, 766);
  }));
}

// Buffers of the screen's size that the memory cannot hold: the program ends
// during the load with the pointer shown; the feed never starts, and a
// refused buffer keeps the whole image it had.
TEST(DisplaySurfaceFailure, BuffersThatDoNotFitEndTheProgramCleanly) {
  LimitedMemoryTestHost host(100'000, 1024, 768);
  DisplayFixture f;  // settings, list, icons and CD
  f.UseFiles({{"C:\\a.dll", 3}});
  DisplayForm form(host, f.start, f.random, f.settings, f.icons, f.cd,
                   [&f] { return OpenIconList(f.files); });
  EXPECT_TRUE(EndsProgram([&] { form.Show(); }));
  EXPECT_TRUE(host.Ended());
  EXPECT_TRUE(host.OpenWindows().empty());
  EXPECT_EQ(host.CursorShowCount(), 0);
  EXPECT_TRUE(f.icons.Drawn().empty());
  EXPECT_EQ(host.Frames().Count(), 0);
  DisplayContext& d = form.Context();
  EXPECT_EQ(d.Pic_Orgn.Width(), 32);
  for (Surface* buffer : {&d.Pic_Dummy, &d.Pic_Copy, &d.Pic_Null}) {
    EXPECT_EQ(buffer->Width(), 0) << buffer->Name();
    EXPECT_EQ(buffer->Height(), 0) << buffer->Name();
    buffer->FillRect(0, 0, 2000, 2000, 0x00FF0000);  // draws nothing, touches nothing
  }
}

// The clear's snapshot takes its buffer only when the grid is full: refused
// then, it ends the display as at the start, rather than stopping the feed.
TEST(DisplaySurfaceFailure, ASnapshotRefusedBetweenPhasesEndsTheProgramCleanly) {
  LimitedMemoryTestHost host(std::numeric_limits<std::size_t>::max(), 320, 240);
  DisplayFixture f;
  f.UseFiles({{"C:\\a.dll", 3}});
  DisplayForm form(host, f.start, f.random, f.settings, f.icons, f.cd,
                   [&f] { return OpenIconList(f.files); });
  host.AtFrame(2, [&host] { host.SetMaxPixels(20'000); });  // icons, not screens
  EXPECT_TRUE(EndsProgram([&] {
    form.Show();
    host.RunUntilNoWindows();
  }));
  EXPECT_TRUE(host.OpenWindows().empty());
  EXPECT_EQ(host.CursorShowCount(), 0);
  EXPECT_EQ(form.Context().Pic_Copy.Width(), 0);
}
