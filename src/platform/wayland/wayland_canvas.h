// A program window as its picture boxes see it: its session, whether it is
// still open, the boxes in it in the order they were made (the box made last
// lies on top), and the frames of its surface once it shows. The window owns
// it and keeps it up to date.
#pragma once

#include <vector>

#include "platform/wayland/wayland_session.h"

class SurfacePresenter;
class WaylandPicture;

struct WaylandCanvas {
  explicit WaylandCanvas(WaylandSession& session) : session(session) {}

  WaylandSession& session;
  bool open = true;
  std::vector<WaylandPicture*> boxes;
  SurfacePresenter* frames = nullptr;  // null until the window shows
};
