/*
 * Draws picture boxes as parts of their window's single surface; no box has a surface of its own.
 * Each box enters itself in the canvas's list, which the window walks to compose its buffers and
 * route input. Refresh only reports damage and asks for a frame; the pixels move later, when
 * composing calls CopyWithin. The window and the boxes make their children through the same
 * WaylandChildren.
 */
#include "platform/wayland/wayland_picture.h"

#include <algorithm>
#include <cstring>

#include "platform/linux/box_labels.h"
#include "platform/linux/record_controls.h"
#include "platform/raster/rects_to_present.h"
#include "platform/wayland/surface_presenter.h"

std::unique_ptr<Picture> WaylandChildren::CreatePicture(const std::string& name,
                                                        WindowEvents* events) const {
  return std::make_unique<WaylandPicture>(canvas_, box_, name, events);
}

std::unique_ptr<Label> WaylandChildren::CreateLabel(const std::string&,
                                                    const LabelStyle& style) const {
  if (!box_) return std::make_unique<RecordControl<Label>>();
  return std::make_unique<BoxLabel>(box_->Controls(), style);
}

std::unique_ptr<Button> WaylandChildren::CreateButton(const std::string&,
                                                      std::function<void()> onClick) const {
  if (!box_) return std::make_unique<RecordControl<Button>>();
  return std::make_unique<BoxButton>(box_->Controls(), std::move(onClick));
}

WaylandPicture::WaylandPicture(WaylandCanvas& canvas, WaylandPicture* parent,
                               const std::string& name, WindowEvents* events)
    : canvas_(canvas),
      parent_(parent),
      image_(name),
      events_(events),
      controls_(*this, canvas.session.Dpi()) {
  // The order of this list is the stacking order: later boxes are copied over earlier ones and are
  // asked first about a press.
  canvas_.boxes.push_back(this);
}

// The list holds bare pointers, so a box must leave it, and the canvas must outlive the box.
WaylandPicture::~WaylandPicture() { std::erase(canvas_.boxes, this); }

void WaylandPicture::SetBorder(bool border) { frame_.SetBorder(border, image_); }

void WaylandPicture::SetBounds(int x, int y, int w, int h) { frame_.SetBounds(x, y, w, h, image_); }

Rect WaylandPicture::ImageInWindow() const {
  // Goes up through the parents on every call, so a box moves along when one of them is moved.
  return frame_.ImageIn(parent_ ? parent_->ImageInWindow() : Rect{}, image_);
}

std::unique_ptr<Picture> WaylandPicture::CreatePicture(const std::string& name,
                                                       WindowEvents* events) {
  return WaylandChildren(canvas_, this).CreatePicture(name, events);
}

std::unique_ptr<Label> WaylandPicture::CreateLabel(const std::string& name,
                                                   const LabelStyle& style) {
  return WaylandChildren(canvas_, this).CreateLabel(name, style);
}

std::unique_ptr<Button> WaylandPicture::CreateButton(const std::string& name,
                                                     std::function<void()> onClick) {
  return WaylandChildren(canvas_, this).CreateButton(name, std::move(onClick));
}

bool WaylandPicture::PressControls(int x, int y) {
  const Rect at = ImageInWindow();
  // Controls count from the image's corner: with the image at (100, 50), a press at (130, 90)
  // reaches them as (30, 40).
  return controls_.Press(x - at.left, y - at.top);
}

// What was written since the last refresh is damaged; the surface shows it
// once the compositor has shown the frame before.
void WaylandPicture::Refresh() {
  if (!canvas_.open) return;
  const std::vector<PixelRect> rects =
      RectsToPresent(image_.Unpresented(), image_.Width(), image_.Height());
  // The rects are taken before this call, and it is made even while the window has no frames yet.
  image_.MarkPresented();
  if (rects.empty() || !canvas_.frames) return;
  const Rect at = ImageInWindow();
  // Moves each rect from the image to the window: with the image at (100, 50), left 10 and top 5
  // become 110 and 55.
  for (const PixelRect& r : rects) {
    canvas_.frames->Damage(
        {at.left + r.left, at.top + r.top, at.left + r.right, at.top + r.bottom});
  }
  canvas_.frames->Present();
}

void WaylandPicture::CopyWithin(const PixelRect& r, Pixel* window, int stride) const {
  const Rect at = ImageInWindow();
  const PixelRect cut = {std::max(r.left, at.left), std::max(r.top, at.top),
                         std::min(r.right, at.right), std::min(r.bottom, at.bottom)};
  // Without an overlap the width could be negative, and as a size_t it would be huge.
  if (cut.Empty()) return;
  const Pixel* source = image_.Pixels();
  const std::size_t bytes = static_cast<std::size_t>(cut.right - cut.left) * sizeof(Pixel);
  // Both strides count pixels, not bytes. With the image at (100, 50) and 80 wide, window pixel
  // (120, 60) is read from 10 * 80 + 20 = 820.
  for (int y = cut.top; y < cut.bottom; ++y) {
    std::memcpy(
        window + static_cast<std::size_t>(y) * stride + cut.left,
        source + static_cast<std::size_t>(y - at.top) * image_.Width() + (cut.left - at.left),
        bytes);
  }
}
