/*
 * Draws a picture box's image into its program window and tells where the box lies there. A box
 * has no X window of its own: it adds itself to the canvas's list, works out its place through its
 * parents, and copies pixels through store_, in Refresh the changed parts, in PutWithin the part
 * asked for. Labels and buttons made inside a box belong to its controls_, which PressControls
 * asks about a click.
 */
#include "platform/x11/x11_picture.h"

#include <algorithm>

#include "platform/linux/box_labels.h"
#include "platform/linux/record_controls.h"
#include "platform/raster/rects_to_present.h"

namespace {

// The caller takes ownership of the store; kept is a plain pointer to it, valid only while that
// owner keeps it.
std::unique_ptr<XImagePixelStore> MakeStore(const X11Canvas& canvas, XImagePixelStore*& kept) {
  auto store = std::make_unique<XImagePixelStore>(canvas.session.Format());
  kept = store.get();
  return store;
}

}  // namespace

std::unique_ptr<Picture> X11Children::CreatePicture(const std::string& name,
                                                    WindowEvents* events) const {
  return std::make_unique<X11Picture>(canvas_, box_, name, events);
}

std::unique_ptr<Label> X11Children::CreateLabel(const std::string&, const LabelStyle& style) const {
  if (!box_) return std::make_unique<RecordControl<Label>>();
  return std::make_unique<BoxLabel>(box_->Controls(), style);
}

std::unique_ptr<Button> X11Children::CreateButton(const std::string&,
                                                  std::function<void()> onClick) const {
  if (!box_) return std::make_unique<RecordControl<Button>>();
  return std::make_unique<BoxButton>(box_->Controls(), std::move(onClick));
}

// MakeStore sets store_ while image_ is initialised, so store_ must not be initialised after
// image_, or the pointer would be overwritten.
X11Picture::X11Picture(X11Canvas& canvas, X11Picture* parent, const std::string& name,
                       WindowEvents* events)
    : canvas_(canvas),
      parent_(parent),
      image_(name, MakeStore(canvas, store_)),
      events_(events),
      controls_(*this, canvas.session.Dpi()) {
  canvas_.boxes.push_back(this);
}

X11Picture::~X11Picture() { std::erase(canvas_.boxes, this); }

void X11Picture::SetBorder(bool border) { frame_.SetBorder(border, image_); }

void X11Picture::SetBounds(int x, int y, int w, int h) { frame_.SetBounds(x, y, w, h, image_); }

Rect X11Picture::ImageInWindow() const {
  // Goes up the parents by recursion; a box without one counts from an empty Rect.
  return frame_.ImageIn(parent_ ? parent_->ImageInWindow() : Rect{}, image_);
}

std::unique_ptr<Picture> X11Picture::CreatePicture(const std::string& name, WindowEvents* events) {
  return X11Children(canvas_, this).CreatePicture(name, events);
}

std::unique_ptr<Label> X11Picture::CreateLabel(const std::string& name, const LabelStyle& style) {
  return X11Children(canvas_, this).CreateLabel(name, style);
}

std::unique_ptr<Button> X11Picture::CreateButton(const std::string& name,
                                                 std::function<void()> onClick) {
  return X11Children(canvas_, this).CreateButton(name, std::move(onClick));
}

bool X11Picture::PressControls(int x, int y) {
  const Rect at = ImageInWindow();
  return controls_.Press(x - at.left, y - at.top);
}

// Only the parts of the image written since the last refresh go to the
// server. Shared pixels are read by the server later, so the refresh waits
// for it: the next frame's drawing must not show half-drawn.
void X11Picture::Refresh() {
  if (!canvas_.open) return;
  const std::vector<PixelRect> rects =
      RectsToPresent(image_.Unpresented(), image_.Width(), image_.Height());
  if (rects.empty()) return;
  const Rect at = ImageInWindow();
  for (const PixelRect& r : rects) {
    // The source is in image pixels, the target in window pixels: with the image at 10, 20, a part
    // from 5, 5 goes to 15, 25.
    store_->Put(canvas_.target, canvas_.gc, r.left, r.top, at.left + r.left, at.top + r.top,
                r.right - r.left, r.bottom - r.top);
  }
  if (FrameRateOverlay* figures = FiguresOver()) {
    figures->AfterRefresh(canvas_.target, canvas_.gc, at, rects);
  }
  Display* display = canvas_.session.Connection();
  if (store_->Shared()) {
    XSync(display, False);
  } else {
    XFlush(display);
  }
  // Comes last: with shared pixels, XSync has by now made the server read them, so the image may
  // be drawn into again.
  image_.MarkPresented();
}

void X11Picture::PutWithin(const Rect& r) {
  const Rect at = ImageInWindow();
  // Only the overlap is copied: an image at 10, 10 to 110, 60 and an r of 0, 0 to 50, 30 give 10,
  // 10 to 50, 30, read from 0, 0 in the image.
  const Rect cut = {std::max(r.left, at.left), std::max(r.top, at.top), std::min(r.right, at.right),
                    std::min(r.bottom, at.bottom)};
  if (cut.Width() <= 0 || cut.Height() <= 0) return;
  store_->Put(canvas_.target, canvas_.gc, cut.left - at.left, cut.top - at.top, cut.left, cut.top,
              cut.Width(), cut.Height());
  if (FrameRateOverlay* figures = FiguresOver()) {
    figures->AfterExposure(canvas_.target, canvas_.gc, at, cut);
  }
}

// -fps shows its figures over the display's box alone.
FrameRateOverlay* X11Picture::FiguresOver() const {
  return image_.Name() == "Display" ? canvas_.session.FrameRate() : nullptr;
}
