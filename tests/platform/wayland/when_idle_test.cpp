#include "platform/wayland/when_idle.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

#include "platform/linux/termination_signals.h"

namespace {

// A compositor that says the seat is idle `idlenesses` times, the user back
// at once after each, and then goes away; or, given the termination signals'
// pipe, then waits for a signal, first writing a byte to `waiting`.
class ScriptedWatch final : public IdleWatch {
 public:
  explicit ScriptedWatch(int idlenesses) : idlenessesLeft_(idlenesses) {}

  bool WaitForIdle() override {
    calls += "idle ";
    if (idlenessesLeft_-- > 0) return true;
    if (signals >= 0) {
      [[maybe_unused]] const ssize_t written = write(waiting, "w", 1);
      pollfd wait{signals, POLLIN, 0};
      poll(&wait, 1, -1);
      TerminationRequested(signals);
    }
    return false;
  }
  bool WaitForResume() override {
    calls += "resume ";
    return true;
  }
  std::string Failure() const override { return "the compositor went away"; }
  void Flush() override { calls += "flush "; }
  void LeaveToParent() override { leftToParent = true; }

  std::string calls;  // what the loop asked in this process
  bool leftToParent = false;
  int signals = -1, waiting = -1;

 private:
  int idlenessesLeft_;
};

struct Pipe {
  Pipe() { EXPECT_EQ(pipe(ends), 0); }
  ~Pipe() {
    for (const int end : ends) close(end);
  }
  void CloseWriteEnd() {
    close(ends[1]);
    ends[1] = -1;
  }
  // The bytes written until every write end is closed; "timed out" when one stays open 10 s.
  std::string ReadToEnd() {
    CloseWriteEnd();
    std::string bytes;
    for (;;) {
      pollfd wait{ends[0], POLLIN, 0};
      if (poll(&wait, 1, 10000) != 1) return bytes + " timed out";
      char byte;
      if (read(ends[0], &byte, 1) != 1) return bytes;
      bytes += byte;
    }
  }
  int ends[2] = {-1, -1};
};

// The wait status of `child`, killed when it has not ended within 10 s.
int EndOf(pid_t child) {
  int status = 0;
  for (int tenths = 0; tenths < 100; ++tenths) {
    if (waitpid(child, &status, WNOHANG) == child) return status;
    poll(nullptr, 0, 100);
  }
  ADD_FAILURE() << "still running";
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return status;
}

void ExpectNoChildren() {
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

}  // namespace

TEST(ServeWhenIdle, ShowsTheDisplayInAChildAtEachIdlenessAndWaitsForTheUserBetween) {
  ScriptedWatch watch(3);
  Pipe shown;
  const pid_t tester = getpid();
  // Each showing writes a byte; one run in this process, or on the parent's
  // connection, fails at its start.
  const auto display = [&] {
    [[maybe_unused]] const ssize_t written = write(shown.ends[1], "s", 1);
    return getpid() != tester && watch.leftToParent ? 0 : 3;
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(ServeWhenIdle(watch, -1, display), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "pikrim: the compositor went away\n");
  EXPECT_EQ(watch.calls, "idle flush resume idle flush resume idle flush resume idle ");
  EXPECT_FALSE(watch.leftToParent);
  EXPECT_EQ(shown.ReadToEnd(), "sss");
  ExpectNoChildren();
}

// A display that fails at its start would fail at every idleness: its status
// ends the watching. One that ends otherwise, by input or a crash, does not.
TEST(ServeWhenIdle, StopsWithTheStatusOfADisplayThatCannotStartAndGoesOnAfterAnyOtherEnd) {
  const struct {
    const char* what;
    std::function<int()> display;
    int status;
    const char* calls;
  } cases[] = {
      {"failed with 1", [] { return 1; }, 1, "idle flush "},
      {"failed with 4", [] { return 4; }, 4, "idle flush "},
      {"ended by input", [] { return 0; }, 1, "idle flush resume idle "},
      {"killed", [] { return raise(SIGKILL); }, 1, "idle flush resume idle "},
  };
  for (const auto& c : cases) {
    ScriptedWatch watch(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ServeWhenIdle(watch, -1, c.display), c.status) << c.what;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(watch.calls, c.calls) << c.what;
  }
  ExpectNoChildren();
}

// The program ends by the signal, whatever it waits for, and the display with it.
TEST(ServeWhenIdle, EndsTheDisplayAndThenItselfByATerminationSignal) {
  const struct {
    const char* what;
    int idlenesses;  // 0: the signal comes while the watch waits for idleness
    int signal;
  } cases[] = {
      {"waiting for idleness", 0, SIGINT},
      {"showing the display", 1, SIGTERM},
  };
  for (const auto& c : cases) {
    Pipe waiting;
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      ScriptedWatch watch(c.idlenesses);
      watch.signals = CatchTerminationSignals();
      watch.waiting = waiting.ends[1];
      _exit(ServeWhenIdle(watch, watch.signals, [&] {
        [[maybe_unused]] const ssize_t written = write(waiting.ends[1], "s", 1);
        for (;;) pause();
        return 0;
      }));
    }
    waiting.CloseWriteEnd();
    char byte = 0;
    ASSERT_EQ(read(waiting.ends[0], &byte, 1), 1) << c.what;
    kill(saver, c.signal);
    const int status = EndOf(saver);
    EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, c.signal) << c.what << ": " << status;
    // No display is left holding the pipe.
    EXPECT_EQ(waiting.ReadToEnd(), "") << c.what;
  }
  ExpectNoChildren();
}
