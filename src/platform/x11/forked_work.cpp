#include "platform/x11/forked_work.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/linux/termination_signals.h"

namespace {

constexpr int kWaitStepMs = 10;

using Clock = std::chrono::steady_clock;

// The parent's address space in bytes, from /proc/self/statm (0 when unknown).
std::uint64_t AddressSpaceBytes() {
  const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[64] = {};
  const ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  std::uint64_t pages = 0;
  for (ssize_t i = 0; i < got && text[i] >= '0' && text[i] <= '9'; ++i) {
    pages = pages * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

void SetLimit(int resource, rlim_t soft, rlim_t hard) {
  const rlimit limit{soft, hard};
  setrlimit(resource, &limit);
}

// In the child, before the work: only system calls, all safe after fork.
void LimitChild(pid_t parent, std::uint64_t addressSpace, const ForkedWorkLimits& limits, int cpu) {
  ResetTerminationSignals();
  // Whatever becomes of the parent, the child does not outlive it.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
  if (addressSpace > 0) {
    SetLimit(RLIMIT_AS, addressSpace + limits.moreMemoryBytes,
             addressSpace + limits.moreMemoryBytes);
  }
  SetLimit(RLIMIT_CPU, limits.cpuSeconds, limits.cpuSeconds + 1);
  SetLimit(RLIMIT_CORE, 0, 0);
  // One core: work that would spread over all of them takes one.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(cpu, &one);
  sched_setaffinity(0, sizeof one, &one);
}

void KillAndReap(pid_t child) {
  kill(child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Reads the answer until the child closes the pipe by ending; false when the
// budget is spent, `giveUp` says so, or the answer grows too long.
bool ReadAnswer(int from, Bytes& answer, Clock::time_point deadline, std::size_t maxBytes,
                bool (*giveUp)()) {
  std::uint8_t block[16 << 10];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || giveUp()) return false;
    pollfd readable{from, POLLIN, 0};
    const int ready =
        poll(&readable, 1, static_cast<int>(std::min<long>(left.count(), kWaitStepMs)));
    if (ready < 0 && errno != EINTR) return false;
    if (ready <= 0) continue;
    const ssize_t got = read(from, block, sizeof block);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    if (answer.size() + static_cast<std::size_t>(got) > maxBytes) return false;
    answer.insert(answer.end(), block, block + got);
  }
}

// Waits for the child that closed its pipe to end; its exit status when it
// ended within the budget, none when it had to be killed.
std::optional<int> ExitStatusWithin(pid_t child, Clock::time_point deadline, bool (*giveUp)()) {
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ended < 0 && errno != EINTR) return std::nullopt;
    if (Clock::now() >= deadline || giveUp()) {
      KillAndReap(child);
      return std::nullopt;
    }
    poll(nullptr, 0, 1);
  }
}

}  // namespace

std::optional<Bytes> RunForked(const std::function<bool(int answer)>& work,
                               const ForkedWorkLimits& limits, bool (*giveUp)()) {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limits.budgetMs);
  const std::uint64_t addressSpace = AddressSpaceBytes();
  const int cpu = std::max(sched_getcpu(), 0);
  const pid_t parent = getpid();
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  // No signal is handled until the child has the default handlers again:
  // the parent's would run in it meanwhile.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    LimitChild(parent, addressSpace, limits, cpu);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    bool done = false;
    try {
      done = work(ends[1]);
    } catch (...) {
      // Nothing may unwind out of the child into the parent's code.
    }
    _exit(done ? 0 : 1);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  close(ends[1]);
  if (child < 0) {
    close(ends[0]);
    return std::nullopt;
  }
  Bytes answer;
  const bool answered = ReadAnswer(ends[0], answer, deadline, limits.maxAnswerBytes, giveUp);
  close(ends[0]);
  if (!answered) {
    KillAndReap(child);
    return std::nullopt;
  }
  if (ExitStatusWithin(child, deadline, giveUp) != 0) return std::nullopt;
  return answer;
}

bool WriteAnswer(int answer, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(answer, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}
