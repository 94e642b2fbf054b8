// The X11 host's timers on a clock the test moves.
#include "platform/linux/deadline_timers.h"

#include <gtest/gtest.h>

#include <cstdint>

class DeadlineTimersTest : public testing::Test {
 protected:
  DeadlineTimersTest() {
    table.SetClock([this] { return now; });
  }
  std::uint64_t now = 1'000'000;
  DeadlineTimers table;
};

TEST_F(DeadlineTimersTest, TicksAtItsIntervalOnlyWhileEnabled) {
  int ticks = 0;
  auto timer = table.Create([&] { ++ticks; });
  timer->SetInterval(100);
  EXPECT_FALSE(table.NextDeadline());
  timer->SetEnabled(true);
  EXPECT_EQ(table.NextDeadline(), now + 100'000);
  table.RunDue(now + 99'999);
  EXPECT_EQ(ticks, 0);
  now += 100'000;
  table.RunDue(now);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(table.NextDeadline(), now + 100'000);
  timer->SetEnabled(false);
  table.RunDue(now + 500'000);
  EXPECT_EQ(ticks, 1);
}

// The feed's timer: its tick disables it and runs for ever, pumping events.
TEST_F(DeadlineTimersTest, ARunningTickIsNotEnteredAgainAndMayDestroyItsTimer) {
  int ticks = 0;
  std::unique_ptr<Timer> timer;
  timer = table.Create([&] {
    ++ticks;
    now += 1'000'000;
    table.RunDue(now);  // a nested pump
    timer.reset();
  });
  timer->SetInterval(0);  // counts as 1 ms
  timer->SetEnabled(true);
  EXPECT_EQ(table.NextDeadline(), now + 1000);
  now += 1000;
  table.RunDue(now);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(table.NextDeadline());
}
