#include "display/icon_feed.h"

#include <algorithm>
#include <cstdint>

#include "display/cycle_step.h"
#include "stage/display_context.h"

namespace {

constexpr int kFirstIdleWaitMs = 100;
constexpr int kLongestIdleWaitMs = 5000;
constexpr std::uint64_t kIdleShare = 19;  // waits per unit of a pass that drew nothing
constexpr std::uint64_t kLongestPassWaitMs = 60000;

// The waits between passes that draw nothing.
class IdleWaits {
 public:
  // The wait after a pass of passMicros that drew nothing.
  int After(std::uint64_t passMicros) {
    const int backoff = next_;
    next_ = std::min(2 * next_, kLongestIdleWaitMs);
    const std::uint64_t share = std::min(passMicros / 1000 * kIdleShare, kLongestPassWaitMs);
    return std::max(backoff, static_cast<int>(share));
  }
  void Reset() { next_ = kFirstIdleWaitMs; }

 private:
  int next_ = kFirstIdleWaitMs;
};

// "ico" in any ASCII case, whatever case rules the user's locale has (a
// Turkish one has no capital of "i" in a single byte).
bool IsIconFile(const std::string& path) {
  if (path.size() < 3) return false;
  const auto upper = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  const std::size_t end = path.size();
  return upper(path[end - 3]) == 'I' && upper(path[end - 2]) == 'C' && upper(path[end - 1]) == 'O';
}

[[noreturn]] void IdleForever(DisplayContext& d) {
  IdleWaits waits;
  for (;;) d.host.Sleep(waits.After(0));
}

}  // namespace

int ShowIconsOf(DisplayContext& d, IconSource& icons, const std::string& path) {
  if (IsIconFile(path)) {
    d.Pic_Orgn.Clear();
    d.host.PumpEvents();
    icons.DrawIconFile(path, d.Pic_Orgn);
    CycleStep(d);
    d.host.PumpEvents();
    return 1;
  }
  const int n = icons.CountIcons(path);
  for (int i = 0; i < n; ++i) {
    d.Pic_Orgn.Clear();
    d.host.PumpEvents();
    icons.DrawIcon(path, i, d.Pic_Orgn);
    CycleStep(d);
    d.host.PumpEvents();
  }
  return n < 0 ? 0 : n;
}

void RunFeed(DisplayContext& d, IconSource& icons, IconListReader* list, const PassWatch& watch) {
  const std::int64_t records = list ? list->RecordCount() : 0;
  if (records <= 0 && watch) watch(false);
  if (records <= 0 || d.CellCount == 0) IdleForever(d);
  IdleWaits waits;
  int placedThisPass = 0;
  std::uint64_t passStarted = d.host.NowMicros();
  std::string path;  // one buffer for every record's path
  for (std::int64_t k = 1;; ++k) {
    const int placed = list->ReadPath(k, path) ? ShowIconsOf(d, icons, path) : 0;
    // A file without icons lets events run too, so a long list of missing
    // files never keeps the ending handlers waiting.
    if (placed == 0) d.host.PumpEvents();
    placedThisPass += placed;
    if (k == records) {
      if (watch) watch(placedThisPass != 0);
      if (placedThisPass == 0) {
        d.host.Sleep(waits.After(d.host.NowMicros() - passStarted));
      } else {
        waits.Reset();
      }
      placedThisPass = 0;
      k = 0;
      passStarted = d.host.NowMicros();
    }
  }
}
