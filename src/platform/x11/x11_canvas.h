// A program window as its picture boxes see it: the X window they are drawn
// into and its drawing context, whether it is still open, and the boxes in
// it in the order they were made (the box made last lies on top). The window
// owns it and keeps it up to date.
#pragma once

#include <vector>

#include "platform/x11/x11_session.h"
#include "platform/x11/xlib.h"

class X11Picture;

struct X11Canvas {
  explicit X11Canvas(X11Session& session) : session(session) {}

  X11Session& session;
  XWindow target = 0;
  GC gc = nullptr;
  bool open = true;
  std::vector<X11Picture*> boxes;
};
