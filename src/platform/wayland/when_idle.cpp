#include "platform/wayland/when_idle.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/linux/child_end.h"
#include "platform/linux/locale_texts.h"
#include "platform/linux/termination_signals.h"

namespace {

// A display that fails within this long of its start did not start; it would
// fail again at the next idleness.
constexpr auto kStartTime = std::chrono::seconds(2);

// In the display's child: the parent's connection and signals are left to the
// parent, a termination signal ends the child until its host catches them, and
// the child does not outlive the parent.
[[noreturn]] void RunDisplayChild(IdleWatch& watch, int signals, pid_t parent,
                                  const std::function<int()>& showDisplay) {
  watch.LeaveToParent();
  if (signals >= 0) close(signals);
  ResetTerminationSignals();
  HoldTerminationSignals(false);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(1);
  std::exit(showDisplay());
}

// Waits for the display's child to end and gives its status; a termination
// signal ends the child, then this process by that signal.
int AwaitDisplay(pid_t child, int signals) {
  for (;;) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return status;
    if (TerminationRequested(signals)) {
      const int ended = EndChild(child);
      RaiseTerminationSignal();
      return ended;
    }
    // The child's end is looked at a few times a second; a signal wakes at once.
    pollfd wait{signals, POLLIN, 0};
    poll(&wait, 1, 100);
  }
}

// Shows the display once, in a forked child; gives the status to stop with
// when it could not start.
std::optional<int> ShowDisplayOnce(IdleWatch& watch, int signals,
                                   const std::function<int()>& showDisplay) {
  watch.Flush();
  std::fflush(nullptr);
  const pid_t parent = getpid();
  const auto start = std::chrono::steady_clock::now();
  HoldTerminationSignals(true);
  const pid_t child = fork();
  if (child == 0) RunDisplayChild(watch, signals, parent, showDisplay);
  HoldTerminationSignals(false);
  if (child < 0) {
    const std::string fault = LocaleText(N_("cannot start the display"));
    std::perror(("pikrim: " + fault).c_str());
    return 1;
  }
  const int status = AwaitDisplay(child, signals);
  const bool failedAtOnce = WIFEXITED(status) && WEXITSTATUS(status) != 0 &&
                            std::chrono::steady_clock::now() - start < kStartTime;
  if (failedAtOnce) return WEXITSTATUS(status);
  return std::nullopt;
}

// The end of a wait that did not end normally: by the termination signal
// that stopped it, or with the reason on stderr.
int WatchingStopped(const IdleWatch& watch) {
  RaiseTerminationSignal();
  std::fprintf(stderr, "pikrim: %s\n", watch.Failure().c_str());
  return 1;
}

}  // namespace

int ServeWhenIdle(IdleWatch& watch, int signals, const std::function<int()>& showDisplay) {
  // A launcher may leave SIGCHLD ignored, which would reap the displays unseen.
  signal(SIGCHLD, SIG_DFL);
  for (;;) {
    if (!watch.WaitForIdle()) return WatchingStopped(watch);
    if (const std::optional<int> failed = ShowDisplayOnce(watch, signals, showDisplay)) {
      return *failed;
    }
    // The input that ended the display has brought the user back already.
    if (!watch.WaitForResume()) return WatchingStopped(watch);
  }
}
