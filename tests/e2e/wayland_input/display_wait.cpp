/*
 * Waits on the connection with poll, keeping libwayland's order: prepare the read, flush, poll,
 * read or cancel, dispatch. WaitOnce makes one such turn. DispatchUntil repeats it until its
 * condition holds or time is up, and RoundtripWithin makes the answer to a sync request that
 * condition. Listeners run inside these calls.
 */
#include "display_wait.h"

#include <poll.h>
#include <wayland-client.h>

#include <cerrno>

namespace {

int MillisecondsUntil(std::optional<WaitClock::time_point> deadline) {
  if (!deadline) return -1;
  // Rounded up: with 0.4 ms left, poll sleeps 1 ms rather than spinning on a timeout of 0.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - WaitClock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

Woken WaitOnce(wl_display* display, int other, std::optional<WaitClock::time_point> deadline) {
  // Events already read are dispatched first: a read is only prepared on an empty queue.
  while (wl_display_prepare_read(display) != 0) {
    if (wl_display_dispatch_pending(display) < 0) return Woken::Failed;
  }
  // A full socket takes the rest of the requests once it can.
  const bool unsent = wl_display_flush(display) < 0;
  if (unsent && errno != EAGAIN) {
    wl_display_cancel_read(display);
    return Woken::Failed;
  }
  pollfd fds[2] = {
      {wl_display_get_fd(display), static_cast<short>(POLLIN | (unsent ? POLLOUT : 0)), 0},
      {other, POLLIN, 0}};
  const int ready = poll(fds, other >= 0 ? 2 : 1, MillisecondsUntil(deadline));
  if (ready < 0 && errno != EINTR) {
    wl_display_cancel_read(display);
    return Woken::Failed;
  }
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLERR | POLLHUP))) {
    if (wl_display_read_events(display) < 0) return Woken::Failed;
  } else {
    // After a timeout, a signal or a mere POLLOUT there is nothing to read, but a prepared read
    // must still be given up before the next one.
    wl_display_cancel_read(display);
  }
  if (wl_display_dispatch_pending(display) < 0) return Woken::Failed;
  if (other >= 0 && ready > 0 && fds[1].revents) return Woken::Other;
  if (ready == 0 && deadline && WaitClock::now() >= *deadline) return Woken::Deadline;
  return Woken::Events;
}

bool DispatchUntil(wl_display* display, WaitClock::time_point deadline,
                   const std::function<bool()>& done) {
  if (wl_display_dispatch_pending(display) < 0) return false;
  while (!done()) {
    // Checked here too: a stream of events never lets a wait reach its deadline.
    if (WaitClock::now() >= deadline) return false;
    if (WaitOnce(display, -1, deadline) == Woken::Failed) return false;
  }
  return true;
}

bool RoundtripWithin(wl_display* display, std::chrono::milliseconds limit) {
  bool answered = false;
  static constexpr wl_callback_listener kAnswered = {
      [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }};
  wl_callback* callback = wl_display_sync(display);
  wl_callback_add_listener(callback, &kAnswered, &answered);
  const bool within = DispatchUntil(display, WaitClock::now() + limit, [&] { return answered; });
  // The listener writes to this frame's flag, so the callback goes before the return, also after a
  // timeout: a late answer would otherwise write to a dead variable.
  wl_callback_destroy(callback);
  return within;
}
