/*
 * Keeps a copy of a box's image from before its controls were drawn, so that a control can wipe
 * its old area before it draws itself again. Showing takes that copy and draws the controls in
 * order, and presses are offered in the reverse order.
 */
#include "platform/linux/box_controls.h"

#include <algorithm>

void BoxControls::Remove(BoxControl* control) { std::erase(controls_, control); }

void BoxControls::Show() {
  if (controls_.empty()) return;
  const Surface& image = Image();
  const Pixel* pixels = image.Pixels();
  backdrop_.assign(pixels, pixels + static_cast<std::size_t>(image.Width()) * image.Height());
  shown_ = true;
  for (BoxControl* control : controls_) control->Draw();
}

void BoxControls::RestoreBackdrop(const Rect& r) {
  Surface& image = Image();
  const int width = image.Width();
  // The backdrop is empty until Show, and stops matching once the image changes size; rows would
  // then be read from wrong places.
  if (backdrop_.size() != static_cast<std::size_t>(width) * image.Height()) return;
  const PixelRect cut = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
                         std::min(r.bottom, image.Height())};
  // r may lie wholly outside the image.
  if (cut.Empty()) return;
  Pixel* pixels = image.PixelsToWriteIn(cut);
  for (int y = cut.top; y < cut.bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    std::copy(backdrop_.begin() + row + cut.left, backdrop_.begin() + row + cut.right,
              pixels + row + cut.left);
  }
}

// The control made last lies on top, so it hears the press first.
bool BoxControls::Press(int x, int y) {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if ((*it)->Press(x, y)) return true;
  }
  return false;
}
