/*
 * Checks which input ends the display and that ending it tidies up the pointer and the windows.
 * Most tests load the display with its feed stopped and call the window events directly; the end
 * of the program arrives as an exception, which EndsProgram turns into true or false. The start
 * request, the BGM setting and the key mode decide which input counts.
 */
#include <gtest/gtest.h>

#include "common/command_switch.h"
#include "display/display_fixture.h"

namespace {

// Both helpers follow the found pointer unchecked, so they may be called only while the display is
// open; after the end the search gives null.
WindowEvents& DisplayBox(DisplayFixture& f) { return *f.host.FindPicture("Display")->Events(); }
WindowEvents& Form(DisplayFixture& f) { return *f.host.FindWindow("ピクリム(Main)")->Events(); }

}  // namespace

TEST(DisplayEnding, MovementEndsOnlyWhenBothCoordinatesChange) {
  DisplayFixture f;
  f.Load();
  EXPECT_FALSE(EndsProgram([&] { DisplayBox(f).OnMouseMove(100, 100); }));  // recorded
  EXPECT_FALSE(EndsProgram([&] { DisplayBox(f).OnMouseMove(300, 100); }));  // x only
  EXPECT_FALSE(EndsProgram([&] { DisplayBox(f).OnMouseMove(100, 300); }));  // y only
  // Movement is measured from the first position, not the latest: (100, 300) differs from (300,
  // 100) in both coordinates but from (100, 100) only in y. One pixel each way is enough here.
  EXPECT_TRUE(EndsProgram([&] { DisplayBox(f).OnMouseMove(101, 99); }));
  EXPECT_EQ(f.host.FindWindow("ピクリム(Main)"), nullptr);
}

TEST(DisplayEnding, EmptyCommandLineIgnoresMovementButNotClicks) {
  DisplayFixture f(1024, 768, StartRequestOf(""));
  f.Load();
  EXPECT_EQ(f.host.CursorShowCount(), 0);  // the pointer stays visible
  EXPECT_FALSE(EndsProgram([&] {
    DisplayBox(f).OnMouseMove(1, 1);
    DisplayBox(f).OnMouseMove(500, 500);
  }));
  EXPECT_TRUE(EndsProgram([&] { DisplayBox(f).OnMouseDown(MouseButton::Left, 5, 5); }));
}

TEST(DisplayEnding, PressOverTheBlackStripEnds) {
  DisplayFixture f(1024, 768, StartRequestOf("/S"));
  f.Load();
  // On this screen the picture begins at (18, 4), so (2, 2) lies on the form beside it, and the
  // form has to react by itself.
  EXPECT_TRUE(EndsProgram([&] { Form(f).OnMouseDown(MouseButton::Right, 2, 2); }));
}

TEST(DisplayEnding, KeysEndOnlyWithMusicOnAndNeverTheArrows) {
  const struct {
    int bgm;
    int key;
    bool ends;
  } cases[] = {{0, 'A', false}, {2, 'A', false}, {1, 'A', true},
               {1, 37, false},  {1, 39, false},  {1, 27, true}};
  for (const auto& c : cases) {
    // Each case needs a display of its own, because one that has ended cannot take another key.
    DisplayFixture f;
    f.settings.BGM = static_cast<std::int16_t>(c.bgm);
    f.Load();
    EXPECT_EQ(EndsProgram([&] { Form(f).OnKeyDown(c.key); }), c.ends)
        << "BGM " << c.bgm << " key " << c.key;
  }
}

TEST(DisplayEnding, WithoutMusicEveryKeyEndsTheArrowsToo) {
  for (const int bgm : {0, 1}) {
    for (const int key : {int{'A'}, 37, 39, 16}) {
      DisplayFixture f;
      f.settings.BGM = static_cast<std::int16_t>(bgm);
      // The fixture's form uses the default key mode, so a second form is built with AnyKey and
      // shown by hand, with the same steps as Load.
      DisplayForm form(
          f.host, f.start, f.random, f.settings, f.icons, f.cd,
          [&f] { return OpenIconList(f.files); }, KeyEnding::AnyKey);
      form.Show();
      f.host.StopTimers();
      EXPECT_TRUE(EndsProgram([&] { form.OnKeyDown(key); })) << "BGM " << bgm << " key " << key;
      EXPECT_EQ(f.host.FindWindow("ピクリム(Main)"), nullptr);
    }
  }
}

TEST(DisplayEnding, PointerHiddenInRunModeAndShownAgainAtClose) {
  DisplayFixture f(1024, 768, StartRequestOf("-s"));
  f.Load();
  // A count below zero means that the pointer is hidden. The single hide must be matched by a
  // single show, which brings it back to 0.
  EXPECT_EQ(f.host.CursorShowCount(), -1);
  EXPECT_TRUE(EndsProgram([&] { DisplayBox(f).OnMouseDown(MouseButton::Left, 0, 0); }));
  EXPECT_EQ(f.host.CursorShowCount(), 0);
}

TEST(DisplayEnding, SystemCloseRunsTheSameCleanUpOnce) {
  DisplayFixture f;
  f.Load();
  f.host.FindWindow("ピクリム(Main)")->Close();
  f.host.FindWindow("ピクリム(Main)");
  EXPECT_EQ(f.host.CursorShowCount(), 0);
  EXPECT_TRUE(EndsProgram([&] { f.host.EndProgram(); }));
  // A second clean-up would raise the count to 1.
  EXPECT_EQ(f.host.CursorShowCount(), 0);  // not shown twice
}

TEST(DisplayEnding, EmptyGridStillShowsAndEndsOnInput) {
  DisplayFixture f;
  f.settings.icon_Size = 0;
  // The cell size is stored apart from the icon size, so both must be set to get a grid without
  // cells.
  f.settings.CellSize = 0;
  f.UseFiles({{"C:\\a.dll", 3}});
  f.host.AtTime(2000, [&] { DisplayBox(f).OnMouseDown(MouseButton::Left, 0, 0); });
  EXPECT_TRUE(f.Run());
  EXPECT_TRUE(f.icons.Drawn().empty());
  EXPECT_GE(f.host.Sleeps().size(), 4u);  // waited with events served
}

TEST(DisplayEnding, OtherMonitorsAreCoveredInBlackAndWatchedTheSameWay) {
  DisplayFixture f;
  // The numbers are left, top, right and bottom, so the width is 2304 - 1024 = 1280.
  f.host.SetOtherMonitors({{1024, 0, 2304, 1024}});
  f.Load();
  std::vector<TestWindow*> covers;
  for (TestWindow* w : f.host.OpenWindows()) {
    // The main window has a caption and the covers have none, which tells them apart.
    if (w->Look().caption.empty()) covers.push_back(w);
  }
  ASSERT_EQ(covers.size(), 1u);
  EXPECT_EQ(covers[0]->Bounds().left, 1024);
  EXPECT_EQ(covers[0]->Bounds().Width(), 1280);
  EXPECT_EQ(covers[0]->Look().backColor, 0u);
  EXPECT_TRUE(covers[0]->Shown());
  WindowEvents& cover = *covers[0]->Events();
  EXPECT_FALSE(EndsProgram([&] { cover.OnMouseMove(10, 10); }));
  EXPECT_FALSE(EndsProgram([&] { cover.OnMouseMove(10, 50); }));
  // Against the first position (10, 10) both coordinates have now changed, though only x differs
  // from the move before.
  EXPECT_TRUE(EndsProgram([&] { cover.OnMouseMove(11, 50); }));
  EXPECT_TRUE(f.host.OpenWindows().empty());  // the covers close with the display
}
