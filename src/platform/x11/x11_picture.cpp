#include "platform/x11/x11_picture.h"

#include <algorithm>

#include "platform/x11/presentation_plan.h"
#include "platform/x11/record_controls.h"
#include "platform/x11/x11_host_impl.h"
#include "platform/x11/x11_window.h"

namespace {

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
  SetBounds(bounds_.left, bounds_.top, bounds_.Width(), bounds_.Height());
}

// The image is the box less its border.
void X11Picture::SetBounds(int x, int y, int w, int h) {
  bounds_ = {x, y, x + w, y + h};
  const int inset = border_ ? 2 * kBorder : 0;
  image_.Resize(w - inset, h - inset);
}

Rect X11Picture::ImageInWindow() const {
  const Rect container = parent_ ? parent_->ImageInWindow() : Rect{};
  const int inset = border_ ? kBorder : 0;
  const int left = container.left + bounds_.left + inset, top = container.top + bounds_.top + inset;
  return {left, top, left + image_.Width(), top + image_.Height()};
}

std::unique_ptr<Picture> X11Picture::CreatePicture(const std::string& name, WindowEvents* events) {
  return std::make_unique<X11Picture>(window_, this, name, events);
}

std::unique_ptr<Label> X11Picture::CreateLabel(const std::string&, const LabelStyle&) {
  return std::make_unique<RecordControl<Label>>();
}

std::unique_ptr<Button> X11Picture::CreateButton(const std::string&, std::function<void()>) {
  return std::make_unique<RecordControl<Button>>();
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
  const Rect cut = {std::max(r.left, at.left), std::max(r.top, at.top), std::min(r.right, at.right),
                    std::min(r.bottom, at.bottom)};
  if (cut.Width() <= 0 || cut.Height() <= 0) return;
  store_->Put(window_.Target(), window_.Gc(), cut.left - at.left, cut.top - at.top, cut.left,
              cut.top, cut.Width(), cut.Height());
}
