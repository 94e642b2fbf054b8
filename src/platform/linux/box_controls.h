// The labels and buttons of one picture box, drawn into its image over a
// backdrop: once the window shows, the image as it is then is the backdrop
// the controls are drawn over, and each control draws itself on every change.
#pragma once

#include <vector>

#include "platform/host.h"

// What a picture box asks of the controls it holds.
class BoxControl {
 public:
  virtual ~BoxControl() = default;
  // Draws the control into the box's image.
  virtual void Draw() = 0;
  // A press of the first button at (x, y) of the box's image; true when the control took it.
  virtual bool Press(int, int) { return false; }
};

class BoxControls {
 public:
  // `dpi`: the screen's, which the controls' fonts are sized for.
  BoxControls(Picture& box, int dpi) : box_(box), dpi_(dpi) {}
  BoxControls(const BoxControls&) = delete;
  BoxControls& operator=(const BoxControls&) = delete;

  // The image of the box, which the controls draw into, and its refresh.
  Surface& Image() const { return box_.Image(); }
  void Refresh() const { box_.Refresh(); }
  int Dpi() const { return dpi_; }
  // In the order they were made: the one made last lies on top.
  void Add(BoxControl* control) { controls_.push_back(control); }
  void Remove(BoxControl* control);
  // Takes the backdrop from the image and draws every control over it.
  void Show();
  bool Shown() const { return shown_; }
  // Puts the backdrop back within r (image pixels).
  void RestoreBackdrop(const Rect& r);
  // A press of the first button at (x, y) of the image; true when a control took it.
  bool Press(int x, int y);

 private:
  Picture& box_;
  int dpi_;
  std::vector<BoxControl*> controls_;
  std::vector<Pixel> backdrop_;
  bool shown_ = false;
};
