// The X11 host's timers: deadlines on the host's clock, run by the event pump.
// A tick handler may run for ever and pump events itself; its own timer does
// not tick again meanwhile.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/host.h"

class TimerTable {
 public:
  std::unique_ptr<Timer> Create(std::function<void()> onTick);
  // The nearest deadline of an enabled timer that is not running, in microseconds.
  std::optional<std::uint64_t> NextDeadline() const;
  // Runs every timer due at `nowMicros` once and sets its next deadline.
  void RunDue(std::uint64_t nowMicros);
  // The clock the deadlines are set on; set before the first timer is enabled.
  void SetClock(std::function<std::uint64_t()> now) { now_ = std::move(now); }

 private:
  friend class TableTimer;
  struct Entry {
    std::function<void()> onTick;
    int interval = 0;
    bool enabled = false;
    bool running = false;
    std::uint64_t due = 0;
  };
  void Arm(Entry& entry);

  std::function<std::uint64_t()> now_;
  int nextId_ = 1;
  std::map<int, Entry> entries_;
};
