/*
 * A handler puts one byte into a non-blocking pipe for each signal, and TerminationRequested turns
 * however many are waiting into a single yes.
 */
#include "platform/x11/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

int writeEnd = -1;

void WakePump(int) {
  // write may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
  errno = saved;
}

}  // namespace

int CatchTerminationSignals() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  // Set before the handlers are installed, since a signal may arrive right after.
  writeEnd = ends[1];
  struct sigaction action = {};
  action.sa_handler = WakePump;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  return ends[0];
}

bool TerminationRequested(int readEnd) {
  if (readEnd < 0) return false;
  bool requested = false;
  char bytes[16];
  while (read(readEnd, bytes, sizeof bytes) > 0) requested = true;
  return requested;
}
