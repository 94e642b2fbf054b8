// -window: an ordinary window of the desktop, made and kept by this process
// while a forked child draws the display into it as into any window it is
// given. So the window outlives the child's run again at a new size, and the
// window's close, q and Escape end the display without the display watching
// input.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

struct _XDisplay;

class OwnWindow {
 public:
  // Connects to `display` ($DISPLAY when empty) and shows the window, titled
  // `title`, placed and sized by `geometry` (X's WxH+X+Y; 800x600 when
  // empty); null with the reason in `error`.
  static std::unique_ptr<OwnWindow> Open(const std::string& display, const std::string& geometry,
                                         const std::string& title, std::string& error);
  // Whether X reads `geometry` as a size, a place or both.
  static bool GeometryParses(const std::string& geometry);
  ~OwnWindow();
  OwnWindow(const OwnWindow&) = delete;
  OwnWindow& operator=(const OwnWindow&) = delete;

  unsigned long Id() const { return window_; }
  // In the forked child: gives the connection up to the parent untouched, so
  // nothing the child does frees the window.
  void LeaveToParent();
  // Serves the window until it is closed, q or Escape is pressed in it, a
  // termination signal arrives or `child` ends, ends the child and then the
  // process: with the child's status when it ended by itself, by the signal
  // when one came, else with 0.
  [[noreturn]] void ServeFor(pid_t child);

 private:
  OwnWindow(_XDisplay* display, unsigned long window);
  bool AskedToClose();

  _XDisplay* display_;
  unsigned long window_;
  unsigned long deleteWindow_ = 0;  // the WM_DELETE_WINDOW atom
};
