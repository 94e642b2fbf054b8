/*
 * Keeps a box's pixels in a Surface and copies them into the box's rectangle of the window.
 * Drawing goes into the image first; Refresh then puts the rectangles not yet presented, while
 * PutWithin answers an exposure from the same pixels. Boxes can nest, and a box's place in the
 * window is worked out through its parents each time it is asked for. DrawControls saves the image
 * as the backdrop from which RestoreBackdrop later repairs the parts under controls.
 */
#include "platform/x11/x11_picture.h"

#include <algorithm>

#include "platform/x11/presentation_plan.h"
#include "platform/x11/x11_controls.h"
#include "platform/x11/x11_host_impl.h"
#include "platform/x11/x11_window.h"

namespace {

// store_ is declared ahead of image_ and is absent from the constructor's initializer list, so the
// pointer written here while image_ is being built stays as it is. The surface owns the store.
std::unique_ptr<XImagePixelStore> MakeStore(X11Window& window, XImagePixelStore*& kept) {
  auto store = std::make_unique<XImagePixelStore>(window.Host().Format());
  kept = store.get();
  return store;
}

}  // namespace

X11Picture::X11Picture(X11Window& window, X11Picture* parent, const std::string& name,
                       WindowEvents* events)
    : window_(window), parent_(parent), image_(name, MakeStore(window, store_)), events_(events) {
  window_.AddPicture(this);
}

X11Picture::~X11Picture() { window_.RemovePicture(this); }

void X11Picture::SetBorder(bool border) {
  border_ = border;
  // The same bounds are applied again because the image's size depends on the border.
  SetBounds(bounds_.left, bounds_.top, bounds_.Width(), bounds_.Height());
}

// The image is the box less its border.
void X11Picture::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  // A border takes kBorder pixels on each side: a bordered box of 301 x 21 holds an image of 297 x
  // 17.
  const int inset = border_ ? 2 * kBorder : 0;
  image_.Resize(w - inset, h - inset);
}

Rect X11Picture::ImageInWindow() const {
  // Positions count from the parent's image, inside its border. A bordered box at (8, 364) of a
  // borderless box at (0, 0) has its image at (10, 366); a borderless box at (36, 0) in that one
  // lies at (46, 366).
  const Rect container = parent_ ? parent_->ImageInWindow() : Rect{};
  const int inset = border_ ? kBorder : 0;
  const int left = container.left + bounds_.left + inset, top = container.top + bounds_.top + inset;
  return {left, top, left + image_.Width(), top + image_.Height()};
}

std::unique_ptr<Picture> X11Picture::CreatePicture(const std::string& name, WindowEvents* events) {
  return std::make_unique<X11Picture>(window_, this, name, events);
}

std::unique_ptr<Label> X11Picture::CreateLabel(const std::string&, const LabelStyle& style) {
  return std::make_unique<X11Label>(*this, style);
}

std::unique_ptr<Button> X11Picture::CreateButton(const std::string&,
                                                 std::function<void()> onClick) {
  return std::make_unique<X11Button>(*this, std::move(onClick));
}

void X11Picture::RemoveControl(X11Control* control) { std::erase(controls_, control); }

void X11Picture::DrawControls() {
  if (controls_.empty()) return;
  const Pixel* pixels = image_.Pixels();
  backdrop_.assign(pixels, pixels + static_cast<std::size_t>(image_.Width()) * image_.Height());
  controlsShown_ = true;
  for (X11Control* control : controls_) control->Draw();
}

void X11Picture::RestoreBackdrop(const Rect& r) {
  const int width = image_.Width();
  // The sizes differ when no backdrop was taken or the image has since changed its number of
  // pixels; the row arithmetic below would then read the wrong places.
  if (backdrop_.size() != static_cast<std::size_t>(width) * image_.Height()) return;
  const PixelRect cut = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
                         std::min(r.bottom, image_.Height())};
  if (cut.Empty()) return;
  Pixel* pixels = image_.PixelsToWriteIn(cut);
  for (int y = cut.top; y < cut.bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    std::copy(backdrop_.begin() + row + cut.left, backdrop_.begin() + row + cut.right,
              pixels + row + cut.left);
  }
}

// The control made last lies on top, so it hears the press first.
bool X11Picture::PressControls(int x, int y) {
  const Rect at = ImageInWindow();
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if ((*it)->Press(x - at.left, y - at.top)) return true;
  }
  return false;
}

// Only the parts of the image written since the last refresh go to the
// server. Shared pixels are read by the server later, so the refresh waits
// for it: the next frame's drawing must not show half-drawn.
void X11Picture::Refresh() {
  if (!window_.IsOpen()) return;
  const std::vector<PixelRect> rects =
      RectsToPresent(image_.Unpresented(), image_.Width(), image_.Height());
  if (rects.empty()) return;
  const Rect at = ImageInWindow();
  for (const PixelRect& r : rects) {
    store_->Put(window_.Target(), window_.Gc(), r.left, r.top, at.left + r.left, at.top + r.top,
                r.right - r.left, r.bottom - r.top);
  }
  Display* display = window_.Host().Connection();
  if (store_->Shared()) {
    XSync(display, False);
  } else {
    XFlush(display);
  }
  image_.MarkPresented();
}

void X11Picture::PutWithin(const Rect& r) {
  const Rect at = ImageInWindow();
  // With the image at (10, 366) to (307, 383), an exposure of (0, 370) to (100, 400) is cut to
  // (10, 370) to (100, 383), so 90 x 13 pixels are read from (0, 4) of the image.
  const Rect cut = {std::max(r.left, at.left), std::max(r.top, at.top), std::min(r.right, at.right),
                    std::min(r.bottom, at.bottom)};
  if (cut.Width() <= 0 || cut.Height() <= 0) return;
  store_->Put(window_.Target(), window_.Gc(), cut.left - at.left, cut.top - at.top, cut.left,
              cut.top, cut.Width(), cut.Height());
}
