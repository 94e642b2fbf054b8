// The Linux hosts' timers: deadlines on the host's clock, run by the event pump.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/timer_table.h"

class DeadlineTimers final : public TimerTable {
 public:
  // The clock the deadlines are set on; set before the first timer is enabled.
  void SetClock(std::function<std::uint64_t()> now) { now_ = std::move(now); }
  // The nearest deadline of an enabled timer that is not running, in microseconds.
  std::optional<std::uint64_t> NextDeadline() const;
  // Runs every timer due at `nowMicros` once and sets its next deadline.
  void RunDue(std::uint64_t nowMicros);

 private:
  void Arm(int id, const Entry& entry) override;
  void Forget(int id) override { due_.erase(id); }

  std::function<std::uint64_t()> now_;
  std::map<int, std::uint64_t> due_;
};
