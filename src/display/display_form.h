// The full-screen display Pikrim_D: lays out the grid and the buffers, starts
// the icon feed, and ends the program on the user's first input.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "display/display_context.h"
#include "display/icon_feed.h"
#include "platform/host.h"
#include "platform/icon_source.h"

class DisplayForm : public WindowEvents {
 public:
  using ListOpener = std::function<std::unique_ptr<IconListReader>()>;

  DisplayForm(Host& host, Random& random, Settings& settings, IconSource& icons,
              ListOpener openList);
  ~DisplayForm() override;

  // Creates the window, runs the load and shows it; the feed starts 100 ms later.
  void Show();
  DisplayContext& Context() { return *context_; }

  // The form's own events: a press over the black strip, keys, closing.
  void OnMouseDown(MouseButton, int, int) override;
  void OnKeyDown(int virtualKey) override;
  void OnClose() override;

 private:
  // Events of the Display picture box.
  class DisplayBoxEvents : public WindowEvents {
   public:
    explicit DisplayBoxEvents(DisplayForm& form) : form_(form) {}
    void OnMouseDown(MouseButton, int, int) override;
    void OnMouseMove(int x, int y) override;

   private:
    DisplayForm& form_;
    std::optional<Point> first_;
  };

  void Load();
  void Feed();
  void EndDisplay();  // closes the window, then ends the program
  bool RunMode() const;  // the command line's second character is "S"

  Host& host_;
  Random& random_;
  Settings& settings_;
  IconSource& icons_;
  ListOpener openList_;
  DisplayBoxEvents boxEvents_{*this};
  std::unique_ptr<Window> window_;
  std::unique_ptr<Picture> display_;
  std::unique_ptr<Surface> orgn_, dummy_, copy_, null_;
  std::unique_ptr<DisplayContext> context_;
  std::unique_ptr<Timer> timer1_;
  std::unique_ptr<IconListReader> list_;
  bool cursorHidden_ = false;
};
