// The full-screen display Pikrim_D: lays out the grid and the buffers, starts
// the icon feed and the CD music, and ends the program on the user's first
// input, on a change of the screen under it, or when its buffers do not fit
// in memory.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cdmusic/cd_monitor.h"
#include "common/start_request.h"
#include "display/icon_feed.h"
#include "platform/host.h"
#include "platform/icon_source.h"
#include "platform/mci.h"
#include "stage/display_context.h"

// Which keys end the display: with CD music on, every key but the track
// arrows; where the platform has no music, every key, the arrows too.
enum class KeyEnding { WithMusic, AnyKey };

// Shows on the display, and says, that the feed finds no icon to draw;
// `records` is the number of files the list names.
using NoIconsNotice = std::function<void(Surface& display, std::int64_t records)>;

class DisplayForm : public WindowEvents {
 public:
  using ListOpener = std::function<std::unique_ptr<IconListReader>()>;

  // `start` is the run that opens it: it decides the pointer and whether
  // movement ends the display.
  DisplayForm(Host& host, const StartRequest& start, Random& random, Settings& settings,
              IconSource& icons, Mci& mci, ListOpener openList,
              KeyEnding keys = KeyEnding::WithMusic);
  ~DisplayForm() override;

  // Creates the window, runs the load and shows it; the feed starts 100 ms later.
  void Show();
  DisplayContext& Context() { return *context_; }
  // Given a notice, a display whose feed draws no icon in a whole pass shows
  // it, once until icons come again; without one it stays as it is.
  void SetNoIconsNotice(NoIconsNotice notice) { noIcons_ = std::move(notice); }

  // The form's own events: a press over the black strip, keys, closing, and
  // a movement over the form when Display has no pixels (it then counts as
  // one over Display).
  void OnMouseDown(MouseButton, int, int) override;
  void OnMouseMove(int x, int y) override;
  void OnKeyDown(int virtualKey) override;
  void OnClose() override;
  // A new resolution or scaling: the grid no longer fits the screen, so the display ends.
  void OnDisplayChange() override;

 private:
  // Events of the Display picture box (with the form's movements, moved into
  // its pixels), and of the black windows covering the other monitors: a
  // press ends, and so does a movement that changes both coordinates from the
  // first one seen there.
  class WatchedAreaEvents : public WindowEvents {
   public:
    explicit WatchedAreaEvents(DisplayForm& form) : form_(form) {}
    void OnMouseDown(MouseButton, int, int) override;
    void OnMouseMove(int x, int y) override;
    void OnKeyDown(int virtualKey) override { form_.OnKeyDown(virtualKey); }

   private:
    DisplayForm& form_;
    std::optional<Point> first_;
  };

  void CoverOtherMonitors();

  void Load();
  void Feed();
  void AfterPass(bool drewIcons);
  void EndDisplay();     // closes the window, then ends the program
  bool RunMode() const;  // the run was asked for by its switch "S"

  Host& host_;
  StartRequest start_;
  Random& random_;
  Settings& settings_;
  IconSource& icons_;
  Mci& mci_;
  ListOpener openList_;
  KeyEnding keys_;
  WatchedAreaEvents boxEvents_{*this};
  std::unique_ptr<Window> window_;
  std::vector<std::unique_ptr<WatchedAreaEvents>> coverEvents_;
  std::vector<std::unique_ptr<Window>> covers_;
  std::unique_ptr<Picture> display_;
  std::unique_ptr<Surface> orgn_, dummy_, copy_, null_;
  std::unique_ptr<DisplayContext> context_;
  std::unique_ptr<Timer> timer1_;
  std::unique_ptr<Timer> timer2_;
  std::unique_ptr<CdMonitor> cd_;
  std::unique_ptr<IconListReader> list_;
  bool cursorHidden_ = false;
  NoIconsNotice noIcons_;
  bool noticeShown_ = false;
};
