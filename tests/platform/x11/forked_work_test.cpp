/*
 * Runs small pieces of work through RunForked and checks when the parent gets their answer: only
 * if the work returned true and kept within its limits of length, memory and time. The work runs
 * in a child and writes to the number it is handed; the parent passes the limits and a callback
 * that can tell it to give up. Each test ends by checking that this process has no child left, so
 * a leak shows in the test that caused it.
 */
#include "platform/x11/forked_work.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

bool Never() { return false; }
bool Always() { return true; }

ForkedWorkLimits Limits(int budgetMs, std::size_t maxAnswerBytes) {
  ForkedWorkLimits limits;
  limits.budgetMs = budgetMs;
  limits.maxAnswerBytes = maxAnswerBytes;
  return limits;
}

// No child is left running or unreaped.
void ExpectNoChildren() {
  // With a child still running this would give 0, and with one ended but unreaped its pid; -1 with
  // ECHILD means there is none.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

TEST(ForkedWork, GivesTheAnswerOfAChildThatSucceedsWhateverItsLength) {
  // Far more than a pipe holds: the parent reads while the child writes.
  const Bytes long_(3 << 20, 0xA5);
  const auto work = [&](int answer) { return WriteAnswer(answer, long_); };
  // The allowance equals the answer's length, so the limit is inclusive.
  const std::optional<Bytes> answer = RunForked(work, Limits(5000, long_.size()), Never);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, long_);
  // Success without a word gives an empty answer, which differs from no answer at all.
  EXPECT_EQ(RunForked([](int) { return true; }, Limits(5000, 0), Never), Bytes{});
  ExpectNoChildren();
}

TEST(ForkedWork, TakesNoAnswerFromAChildThatFailsOrCrashesOrSaysTooMuch) {
  const Bytes four = {1, 2, 3, 4};
  const struct {
    const char* what;
    std::function<bool(int)> work;
  } cases[] = {
      {"failed", [&](int answer) { return WriteAnswer(answer, four) && false; }},
      {"aborted",
       [&](int answer) {
         // The whole answer is written before the crash, so a complete answer alone must not
         // count.
         WriteAnswer(answer, four);
         std::abort();
         return true;
       }},
      {"threw", [](int) -> bool { throw 1; }},
      {"said five bytes", [](int answer) { return WriteAnswer(answer, Bytes(5, 0)); }},
  };
  // Four bytes are allowed: the first rows stay within that and fail by how the work ends, the
  // last by its fifth byte alone.
  for (const auto& c : cases) EXPECT_FALSE(RunForked(c.work, Limits(5000, 4), Never)) << c.what;
  ExpectNoChildren();
}

// Memory beyond the child's allowance cannot be had.
TEST(ForkedWork, LimitsTheChildsMemory) {
  ForkedWorkLimits limits = Limits(5000, 0);
  limits.moreMemoryBytes = 64 << 20;
  const auto allocate = [](std::size_t bytes) {
    return [bytes](int) {
      void* block =
          mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (block == MAP_FAILED) return false;
      // Writing to the block makes the child really use the memory, not just reserve it.
      std::memset(block, 1, bytes);
      return true;
    };
  };
  EXPECT_TRUE(RunForked(allocate(16 << 20), limits, Never));
  EXPECT_FALSE(RunForked(allocate(256 << 20), limits, Never));
  ExpectNoChildren();
}

// A child that never ends is killed when its budget is spent, or at once
// when the parent is to give up.
TEST(ForkedWork, KillsAndReapsAChildOverItsBudgetOrWhenToldToGiveUp) {
  const auto forever = [](int) {
    for (;;) pause();
    return true;
  };
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(RunForked(forever, Limits(300, 1), Never));
  EXPECT_LT(MsSince(start), 5000);
  start = std::chrono::steady_clock::now();
  // The budget of 60 s is far above the 5 s checked below, so only the callback can end this in
  // time.
  EXPECT_FALSE(RunForked(forever, Limits(60000, 1), Always));
  EXPECT_LT(MsSince(start), 5000);
  ExpectNoChildren();
}
