/*
 * Ends a child process by request first and by force after a deadline, collecting its status
 * either way.
 */
#include "platform/linux/child_end.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

int EndChild(pid_t child) {
  kill(child, SIGTERM);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int status = 0;
  // 0 means the child still runs; an error also ends the loop.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return status;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status;
}
