// -when-idle on Wayland: the compositor tells when its first seat has been
// idle a given time and when the user is back, through ext-idle-notify-v1 or,
// where it lacks that (sway 1.7), KDE's idle protocol. The watch keeps a
// connection of its own, apart from each display's.
#pragma once

#include <memory>
#include <string>

class IdleWatch {
 public:
  // Connects to the compositor WAYLAND_DISPLAY names and asks to be told of
  // `seconds` of idleness; the waits also end on a byte in `signals`, the
  // termination signals' pipe (-1 for none). Null with the reason in `error`.
  static std::unique_ptr<IdleWatch> Open(int seconds, int signals, std::string& error);
  virtual ~IdleWatch() = default;

  // Blocks until the seat has been idle that long. False when a termination
  // signal or the end of the connection stopped the wait.
  virtual bool WaitForIdle() = 0;
  // Blocks until the user is back after that idleness; returns at once when
  // the compositor has already said so. False as for WaitForIdle.
  virtual bool WaitForResume() = 0;
  // Why the last wait stopped, when no termination signal stopped it.
  virtual std::string Failure() const = 0;
  // Before a fork: sends every request made, so none is left half-sent.
  virtual void Flush() = 0;
  // In the forked child: lets go of the connection without using it; it
  // stays the parent's.
  virtual void LeaveToParent() = 0;
};
