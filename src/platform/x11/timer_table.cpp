/*
 * Keeps timers as entries in a map and hands out handles that hold only an entry's id. Setting a
 * handle's interval or enabled state rewrites the deadline in its entry; NextDeadline gives the
 * earliest moment something can tick, and RunDue ticks what has come due. Destroying a handle
 * erases its entry, so the table must outlive its handles.
 */
#include "platform/x11/timer_table.h"

#include <algorithm>
#include <vector>

class TableTimer final : public Timer {
 public:
  TableTimer(TimerTable& table, int id) : table_(table), id_(id) {}
  TableTimer(const TableTimer&) = delete;
  TableTimer& operator=(const TableTimer&) = delete;
  ~TableTimer() override { table_.entries_.erase(id_); }

  void SetInterval(int ms) override {
    Entry().interval = ms;
    table_.Arm(Entry());
  }
  int Interval() const override { return Entry().interval; }
  void SetEnabled(bool on) override {
    Entry().enabled = on;
    table_.Arm(Entry());
  }
  bool Enabled() const override { return Entry().enabled; }

 private:
  TimerTable::Entry& Entry() const { return table_.entries_.at(id_); }

  TimerTable& table_;
  int id_;
};

std::unique_ptr<Timer> TimerTable::Create(std::function<void()> onTick) {
  const int id = nextId_++;
  entries_[id].onTick = std::move(onTick);
  return std::make_unique<TableTimer>(*this, id);
}

// An interval below 1 ms counts as 1 ms, as on Windows; setting the interval
// or enabling starts the wait afresh.
void TimerTable::Arm(Entry& entry) {
  const std::uint64_t now = now_ ? now_() : 0;
  // Deadlines are in microseconds: an interval of 0 set at 5000 counts as 1 ms and falls due at
  // 6000.
  entry.due = now + static_cast<std::uint64_t>(std::max(entry.interval, 1)) * 1000;
}

std::optional<std::uint64_t> TimerTable::NextDeadline() const {
  std::optional<std::uint64_t> next;
  for (const auto& [id, entry] : entries_) {
    // A running timer is left out, or its deadline would wake a nested pump that may not tick it.
    if (entry.enabled && !entry.running && (!next || entry.due < *next)) next = entry.due;
  }
  return next;
}

void TimerTable::RunDue(std::uint64_t nowMicros) {
  std::vector<int> due;
  for (const auto& [id, entry] : entries_) {
    if (entry.enabled && !entry.running && entry.due <= nowMicros) due.push_back(id);
  }
  for (int id : due) {
    auto found = entries_.find(id);
    // An earlier handler of this pass may have destroyed or disabled this timer since the list was
    // made.
    if (found == entries_.end() || !found->second.enabled || found->second.running) continue;
    Arm(found->second);
    found->second.running = true;
    // A copy, so the handler may destroy its own timer.
    const std::function<void()> onTick = found->second.onTick;
    const auto finished = [this, id] {
      // Looked up afresh, since the handler may have erased the entry.
      if (auto still = entries_.find(id); still != entries_.end()) still->second.running = false;
    };
    try {
      if (onTick) onTick();
    } catch (...) {
      finished();
      throw;
    }
    finished();
  }
}
