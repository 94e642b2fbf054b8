/*
 * Keeps one deadline in microseconds for each armed timer; the pump sleeps until the nearest and
 * then runs those that are due.
 */
#include "platform/linux/deadline_timers.h"

#include <algorithm>
#include <vector>

void DeadlineTimers::Arm(int id, const Entry& entry) {
  const std::uint64_t now = now_ ? now_() : 0;
  due_[id] = now + static_cast<std::uint64_t>(std::max(entry.interval, 1)) * 1000;
}

std::optional<std::uint64_t> DeadlineTimers::NextDeadline() const {
  std::optional<std::uint64_t> next;
  for (const auto& [id, due] : due_) {
    if (MayTick(id) && (!next || due < *next)) next = due;
  }
  return next;
}

void DeadlineTimers::RunDue(std::uint64_t nowMicros) {
  // The due timers are gathered first, since a handler may change due_ while it runs.
  std::vector<int> due;
  for (const auto& [id, at] : due_) {
    if (MayTick(id) && at <= nowMicros) due.push_back(id);
  }
  for (int id : due) {
    // An earlier handler may have destroyed or stopped this timer.
    if (!MayTick(id)) continue;
    // Armed before the tick, so that a handler stopping its own timer has the last word.
    Arm(id, Entries().at(id));
    Tick(id);
  }
}
