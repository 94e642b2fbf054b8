/*
 * Waits while keeping the event pump running: both loops pump, check whether they are finished,
 * then block until their own deadline or the next timer's, whichever is nearer.
 */
#include "platform/linux/pump_waits.h"

#include <algorithm>

namespace {

// Keeps the wait within an int; a wait cut short only sends the caller's loop round again.
constexpr std::uint64_t kLongestWaitMs = 24u * 3600 * 1000;

}  // namespace

void PumpWaits::Sleep(int ms) {
  if (ms <= 0) return;
  const std::uint64_t deadline = clock_.NowMicros() + static_cast<std::uint64_t>(ms) * 1000;
  for (;;) {
    pump_();
    if (clock_.NowMicros() >= deadline) return;
    WaitUntil(deadline);
  }
}

bool PumpWaits::ServeUntil(const std::function<bool()>& done, int ms) {
  const bool bounded = ms >= 0;
  const std::uint64_t end = clock_.NowMicros() + static_cast<std::uint64_t>(std::max(ms, 0)) * 1000;
  while (!done()) {
    pump_();
    // Pumping may have met the condition, and waiting then could block for no reason.
    if (done()) return true;
    if (bounded && clock_.NowMicros() >= end) return false;
    WaitUntil(bounded ? std::optional<std::uint64_t>(end) : std::nullopt);
  }
  return true;
}

void PumpWaits::WaitUntil(std::optional<std::uint64_t> deadlineMicros) {
  const std::optional<std::uint64_t> timer = timers_.NextDeadline();
  if (timer) deadlineMicros = deadlineMicros ? std::min(*deadlineMicros, *timer) : *timer;
  if (!deadlineMicros) return wait_(-1);
  const std::uint64_t now = clock_.NowMicros();
  if (*deadlineMicros <= now) return;
  // Rounded up, so 1500 microseconds wait 2 ms; rounding down would turn the last fraction into
  // waits of 0 and a busy loop.
  wait_(static_cast<int>(
      std::min<std::uint64_t>((*deadlineMicros - now + 999) / 1000, kLongestWaitMs)));
}
