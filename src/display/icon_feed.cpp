/*
 * Walks the icon list in an endless loop, drawing one icon at a time into Pic_Orgn and running
 * CycleStep on it before the next replaces it. RunFeed has no exit of its own, so input handlers
 * get their turn from the events pumped along the way. The count ShowIconsOf returns tells RunFeed
 * whether a whole pass came up empty.
 */
#include "display/icon_feed.h"

#include <cctype>
#include <cstdint>

#include "display/cycle_step.h"
#include "stage/display_context.h"

namespace {

constexpr int kIdleWaitMs = 100;

bool IsIconFile(const std::string& path) {
  if (path.size() < 3) return false;
  const std::string tail = path.substr(path.size() - 3);
  // The cast keeps toupper defined for bytes above 127, which can be negative as plain char.
  return std::toupper(static_cast<unsigned char>(tail[0])) == 'I' &&
         std::toupper(static_cast<unsigned char>(tail[1])) == 'C' &&
         std::toupper(static_cast<unsigned char>(tail[2])) == 'O';
}

[[noreturn]] void IdleForever(DisplayContext& d) {
  for (;;) d.host.Sleep(kIdleWaitMs);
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

void RunFeed(DisplayContext& d, IconSource& icons, IconListReader* list) {
  // A null list counts as having no records, so the loop below is reached only with a list to
  // read.
  const std::int64_t records = list ? list->RecordCount() : 0;
  if (records <= 0 || d.CellCount == 0) IdleForever(d);
  int placedThisPass = 0;
  std::string path;  // one buffer for every record's path
  for (std::int64_t k = 1;; ++k) {
    const int placed = list->ReadPath(k, path) ? ShowIconsOf(d, icons, path) : 0;
    // A file without icons lets events run too, so a long list of missing
    // files never keeps the ending handlers waiting.
    if (placed == 0) d.host.PumpEvents();
    placedThisPass += placed;
    if (k == records) {
      if (placedThisPass == 0) d.host.Sleep(kIdleWaitMs);
      placedThisPass = 0;
      // The loop's ++k turns this 0 into record 1.
      k = 0;
    }
  }
}
