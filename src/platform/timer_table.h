// The hosts' timers: what each timer is set to, and the rule for running a tick.
// A tick handler may run for ever and pump events itself; its own timer does
// not tick again meanwhile, and the handler may destroy its own timer.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/host.h"

class TimerTable {
 public:
  virtual ~TimerTable() = default;
  std::unique_ptr<Timer> Create(std::function<void()> onTick);

 protected:
  struct Entry {
    std::function<void()> onTick;
    int interval = 0;  // ms; below 1 counts as 1, as on Windows
    bool enabled = false;
    bool running = false;
  };
  // After a change of the timer's interval or switch: the wait starts afresh.
  virtual void Arm(int id, const Entry& entry) = 0;
  // The timer is being destroyed.
  virtual void Forget(int id) = 0;

  // Whether timer id exists, is enabled and is not running.
  bool MayTick(int id) const;
  // Runs the handler of timer id when it may tick.
  void Tick(int id);
  const std::map<int, Entry>& Entries() const { return entries_; }

 private:
  friend class TableTimer;
  int nextId_ = 1;
  std::map<int, Entry> entries_;
};
