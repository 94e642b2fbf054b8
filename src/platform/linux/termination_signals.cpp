/*
 * The handler records the first signal and writes a byte to a pipe, which TerminationRequested
 * drains in ordinary code. The writing end is stored before the handlers go in, so none runs
 * without it. The recorded number outlives the draining, and RaiseTerminationSignal ends the
 * process by it.
 */
#include "platform/linux/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGPIPE};

int writeEnd = -1;
volatile sig_atomic_t arrived = 0;  // the first termination signal, 0 for none

void WakePump(int signal) {
  // write may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  if (arrived == 0) arrived = signal;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
  errno = saved;
}

}  // namespace

int CatchTerminationSignals() {
  int ends[2];
  // Non-blocking, so a full pipe cannot stall the handler and draining stops at an empty one.
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  writeEnd = ends[1];
  struct sigaction action = {};
  action.sa_handler = WakePump;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
  return ends[0];
}

bool TerminationRequested(int readEnd) {
  if (readEnd < 0) return false;
  bool requested = false;
  char bytes[16];
  while (read(readEnd, bytes, sizeof bytes) > 0) requested = true;
  return requested;
}

bool TerminationPending() { return arrived != 0; }

void ResetTerminationSignals() {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

void HoldTerminationSignals(bool held) {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kSignals) sigaddset(&signals, signal);
  sigprocmask(held ? SIG_BLOCK : SIG_UNBLOCK, &signals, nullptr);
}

void RaiseTerminationSignal() {
  const int signal = arrived;
  if (signal == 0) return;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  // Were the signal still held, raise would leave it pending and return.
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
}
