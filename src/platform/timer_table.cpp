/*
 * Keeps the settings of its timers in one map keyed by id, while the Timer objects it hands out
 * hold only the id and look their entry up on each call. The table must therefore outlive its
 * timers.
 */
#include "platform/timer_table.h"

class TableTimer final : public Timer {
 public:
  TableTimer(TimerTable& table, int id) : table_(table), id_(id) {}
  TableTimer(const TableTimer&) = delete;
  TableTimer& operator=(const TableTimer&) = delete;
  ~TableTimer() override {
    // Forget runs while the entry still exists; after the erase MayTick is false for this id.
    table_.Forget(id_);
    table_.entries_.erase(id_);
  }

  void SetInterval(int ms) override {
    Entry().interval = ms;
    table_.Arm(id_, Entry());
  }
  int Interval() const override { return Entry().interval; }
  void SetEnabled(bool on) override {
    Entry().enabled = on;
    table_.Arm(id_, Entry());
  }
  bool Enabled() const override { return Entry().enabled; }

 private:
  TimerTable::Entry& Entry() const { return table_.entries_.at(id_); }

  TimerTable& table_;
  int id_;
};

std::unique_ptr<Timer> TimerTable::Create(std::function<void()> onTick) {
  // Ids count up and are not reused, so a late tick for a destroyed timer finds no entry.
  const int id = nextId_++;
  entries_[id].onTick = std::move(onTick);
  return std::make_unique<TableTimer>(*this, id);
}

bool TimerTable::MayTick(int id) const {
  const auto found = entries_.find(id);
  return found != entries_.end() && found->second.enabled && !found->second.running;
}

void TimerTable::Tick(int id) {
  if (!MayTick(id)) return;
  Entry& entry = entries_.at(id);
  entry.running = true;
  // A copy, so the handler may destroy its own timer.
  const std::function<void()> onTick = entry.onTick;
  // Looks the entry up again, because the handler may have erased it and left the reference above
  // dangling.
  const auto finished = [this, id] {
    if (auto still = entries_.find(id); still != entries_.end()) still->second.running = false;
  };
  // The flag must be cleared on a throw too, or the timer would not tick again.
  try {
    if (onTick) onTick();
  } catch (...) {
    finished();
    throw;
  }
  finished();
}
