#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/clock_random.h"
#include "platform/fakes/scripted_random.h"
#include "platform/fakes/test_clock.h"

// A clock that reads the same value until told otherwise: the worst case for
// a generator reseeded from it before every draw.
TEST(ClockRandom, ReseedBeforeEveryDrawStaysFreshAndUniform) {
  TestClock clock;
  ClockRandom random(clock);
  std::array<int, 10> buckets{};
  std::set<float> seen;
  for (int i = 0; i < 10000; ++i) {
    if (i % 7 == 0) clock.AdvanceMs(1);
    random.Reseed();
    const float u = random.Draw();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    seen.insert(u);
    ++buckets[static_cast<int>(u * 10)];
  }
  EXPECT_GT(seen.size(), 9900u);
  for (int b : buckets) EXPECT_NEAR(b, 1000, 150);
}

TEST(ClockRandom, SameSeedSameDrawsOnEveryPlatform) {
  Pcg32 a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
  Pcg32 fixed(42);
  EXPECT_EQ(fixed.Next(), 3270867926u);  // locks the algorithm
}

TEST(ScriptedRandom, GivesQueuedValuesThenSeededDraws) {
  ScriptedRandom r(7);
  r.Queue({0.25f, 0.999f});
  r.Reseed();
  EXPECT_EQ(r.Draw(), 0.25f);
  EXPECT_EQ(r.Draw(), 0.999f);
  Pcg32 same(7);
  EXPECT_EQ(r.Draw(), same.NextUnit());
  EXPECT_EQ(r.Reseeds(), 1);
  EXPECT_EQ(r.Draws(), 3);
}
