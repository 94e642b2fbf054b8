/*
 * Tests the host that stands in for windows, timers, the screen and the cursor. Its clock is
 * simulated: Sleep and a modal window move it on, and timers fire as it passes their due time.
 * Refreshing a picture adds a frame to a log, which tests use to schedule actions and to inspect
 * drawing. Ending the program is an exception, thrown after the windows still open have been
 * closed.
 */
#include "platform/fakes/test_host.h"

#include <gtest/gtest.h>

namespace {

struct ClosingForm : WindowEvents {
  int closes = 0;
  void OnClose() override { ++closes; }
};

}  // namespace

// b is closed by hand first, so EndProgram must leave it alone and run only a's handler; both
// counts end at 1.
TEST(TestHost, EndProgramRunsEveryCloseHandlerOnceThenThrows) {
  TestHost host;
  ClosingForm a, b;
  auto wa = host.CreateWindow({"A"}, &a);
  auto wb = host.CreateWindow({"B"}, &b);
  wb->Close();
  EXPECT_THROW(host.EndProgram(), ProgramEnded);
  EXPECT_EQ(a.closes, 1);
  EXPECT_EQ(b.closes, 1);
  EXPECT_TRUE(host.OpenWindows().empty());
}

TEST(TestHost, TimersTickOnlyWhileEventsRunAndMayStopThemselves) {
  TestHost host;
  int ticks = 0;
  // Declared before it is assigned because the callback uses the variable to stop its own timer.
  std::unique_ptr<Timer> timer;
  timer = host.CreateTimer([&] {
    if (++ticks == 3) timer->SetEnabled(false);
  });
  timer->SetInterval(100);
  timer->SetEnabled(true);
  host.PumpEvents();
  EXPECT_EQ(ticks, 0);  // not due yet
  // Ten sleeps of 100 ms would allow ten ticks, but the timer stops itself at the third. The clock
  // still reaches 1000.
  for (int i = 0; i < 10; ++i) host.Sleep(100);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(host.Clock().NowMs(), 1000u);
}

TEST(TestHost, ModalShowServesTimersUntilTheWindowCloses) {
  TestHost host;
  ClosingForm form;
  auto window = host.CreateWindow({"ピクリム(Scan)", WindowKind::Dialog}, &form);
  auto timer = host.CreateTimer([&] { window->Close(); });
  timer->SetInterval(100);
  timer->SetEnabled(true);
  // Blocks until the window closes, and only the timer closes it. The modal loop must therefore
  // advance the clock itself, by at least the 100 ms interval.
  window->ShowModal();
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(form.closes, 1);
  EXPECT_GE(host.Clock().NowMs(), 100u);
}

TEST(TestHost, ScheduledActionsRunAtTheirFrame) {
  TestHost host;
  auto window = host.CreateWindow({"ピクリム(Main)"}, nullptr);
  auto display = window->CreatePicture("Display", nullptr);
  display->SetBounds(0, 0, 4, 4);
  int ranAt = -1;
  // Records the frame count at the moment the action runs, which must be 2: after the second
  // refresh and before the third.
  host.AtFrame(2, [&] { ranAt = host.Frames().Count(); });
  for (int i = 0; i < 4; ++i) {
    display->Refresh();
    host.PumpEvents();
  }
  EXPECT_EQ(ranAt, 2);
  EXPECT_EQ(host.Frames().CountOf("Display"), 4);
}

TEST(TestHost, FrameLogKeepsOperationsSinceTheLastRefresh) {
  TestHost host;
  // Set before any drawing, since the operations are checked frame by frame below.
  host.Frames().keepOps = true;
  auto window = host.CreateWindow({"ピクリム(Main)"}, nullptr);
  auto display = window->CreatePicture("Display", nullptr);
  display->SetBounds(0, 0, 8, 8);
  Surface null("Pic_Null");
  null.Resize(8, 8);
  BitBlt(display->Image(), 1, 2, 3, 4, null, 0, 0, Rop::SRCPAINT);
  display->Refresh();
  // The second frame holds just this fill: the copy went to the frame before it. A fill has no
  // blit kind, only a colour.
  display->Image().FillRect(0, 0, 8, 8, 0xFF0000);
  display->Refresh();
  const auto& frames = host.Frames().Frames();
  ASSERT_EQ(frames.size(), 2u);
  ASSERT_EQ(frames[0].ops.size(), 1u);
  EXPECT_EQ(frames[0].ops[0].blit, BlitKind::Copy);
  EXPECT_EQ(frames[0].ops[0].src, "Pic_Null");
  EXPECT_EQ(frames[0].ops[0].rop, Rop::SRCPAINT);
  ASSERT_EQ(frames[1].ops.size(), 1u);
  EXPECT_EQ(frames[1].ops[0].blit, std::nullopt);
  EXPECT_EQ(frames[1].ops[0].color, 0xFF0000u);
}

TEST(TestHost, RunawayLoopFailsInsteadOfHanging) {
  TestHost host;
  host.SetPumpBudget(1000);
  // The loop has no exit of its own, so only the exception at the end of the pump budget lets the
  // test finish.
  EXPECT_THROW(for (;;) host.PumpEvents(), std::runtime_error);
}

// ShowCursor adds or subtracts one instead of setting a state, so each hide needs a matching show
// to return to 0.
TEST(TestHost, CursorCountsLikeWindows) {
  TestHost host;
  host.ShowCursor(false);
  EXPECT_EQ(host.CursorShowCount(), -1);
  host.ShowCursor(true);
  EXPECT_EQ(host.CursorShowCount(), 0);
}
