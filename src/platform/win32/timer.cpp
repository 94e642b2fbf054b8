/*
 * Connects WM_TIMER ids with handlers. Create enters a handler in the table and returns the object
 * that controls it; its setters change the entry and rearm the window's timer, and its destructor
 * removes both. The table must outlive its timers and have its window before one is enabled.
 */
#include "platform/win32/timer.h"

#include <algorithm>

class Win32Timer final : public Timer {
 public:
  Win32Timer(TimerTable& table, UINT_PTR id) : table_(table), id_(id) {}
  Win32Timer(const Win32Timer&) = delete;
  Win32Timer& operator=(const Win32Timer&) = delete;
  ~Win32Timer() override {
    KillTimer(table_.window_, id_);
    table_.entries_.erase(id_);
  }

  void SetInterval(int ms) override {
    Entry().interval = ms;
    table_.Arm(id_);
  }
  int Interval() const override { return Entry().interval; }
  void SetEnabled(bool on) override {
    Entry().enabled = on;
    table_.Arm(id_);
  }
  bool Enabled() const override { return Entry().enabled; }

 private:
  TimerTable::Entry& Entry() const { return table_.entries_.at(id_); }

  TimerTable& table_;
  UINT_PTR id_;
};

std::unique_ptr<Timer> TimerTable::Create(std::function<void()> onTick) {
  const UINT_PTR id = nextId_++;
  entries_[id].onTick = std::move(onTick);
  return std::make_unique<Win32Timer>(*this, id);
}

// An interval below 1 ms counts as 1 ms (Windows makes it its shortest).
void TimerTable::Arm(UINT_PTR id) {
  const Entry& entry = entries_.at(id);
  if (entry.enabled) {
    // Setting an id that is already running replaces that timer, so its interval starts anew.
    SetTimer(window_, id, static_cast<UINT>(std::max(entry.interval, 1)), nullptr);
  } else {
    KillTimer(window_, id);
  }
}

void TimerTable::Tick(UINT_PTR id) {
  const auto found = entries_.find(id);
  // KillTimer leaves queued WM_TIMER messages in place, so a tick can still arrive for a disabled
  // or erased timer.
  if (found == entries_.end() || !found->second.enabled || found->second.running) return;
  found->second.running = true;
  // A copy, so the handler may destroy its own timer.
  const std::function<void()> onTick = found->second.onTick;
  const auto finished = [this, id] {
    const auto still = entries_.find(id);
    if (still != entries_.end()) still->second.running = false;
  };
  try {
    if (onTick) onTick();
  } catch (...) {
    // Without this the entry would stay marked as running and never tick again.
    finished();
    throw;
  }
  finished();
}
