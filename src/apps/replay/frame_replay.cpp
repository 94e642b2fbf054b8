/*
 * Opens a popup window with one picture box at the recorded place, then walks the record: each
 * frame waits for its moment, has its rectangles filled, and is refreshed before events are
 * pumped. Due times are all reckoned from the first frame, so one late frame does not push back
 * those after it. An empty record opens no window.
 */
#include "apps/replay/frame_replay.h"

#include <cstdint>
#include <memory>

namespace {

// Serves events until the host's clock reaches `due`.
void WaitUntil(Host& host, std::uint64_t due) {
  for (std::uint64_t now = host.NowMicros(); now < due; now = host.NowMicros()) {
    // Rounded up to whole milliseconds: 1 µs left sleeps 1 ms, where plain division would give 0
    // and spin.
    host.Sleep(static_cast<int>((due - now + 999) / 1000));
  }
}

void RewriteRects(Surface& image, const RecordedFrame& frame, ColorRef color) {
  for (const PixelRect& r : frame.rects) {
    if (!r.Empty()) image.FillRect(r.left, r.top, r.right - 1, r.bottom - 1, color);
  }
}

}  // namespace

void ReplayFrames(Host& host, const FrameRecordText& record, std::ostream& out) {
  if (record.frames.empty()) return;
  const std::unique_ptr<Window> window =
      host.CreateWindow({"Pikrim", WindowKind::Popup, 0, true}, nullptr);
  window->SetBounds(0, 0, host.ScreenWidth(), host.ScreenHeight());
  const std::unique_ptr<Picture> box = window->CreatePicture("Display", nullptr);
  const Rect& place = record.screen.box;
  box->SetBounds(place.left, place.top, place.Width(), place.Height());
  window->Show();
  host.ShowCursor(false);

  const std::uint64_t first = record.frames.front().micros;
  const std::uint64_t start = host.NowMicros();
  out << "replay start " << start << " first " << first << std::endl;
  int parity = 0;
  for (const RecordedFrame& frame : record.frames) {
    WaitUntil(host, start + (frame.micros - first));
    // Alternates so that a rectangle repeated from the previous frame still changes its pixels.
    RewriteRects(box->Image(), frame, parity ? 0x00202020 : 0x00404040);
    parity ^= 1;
    box->Refresh();
    host.PumpEvents();
  }
  window->Close();
}
