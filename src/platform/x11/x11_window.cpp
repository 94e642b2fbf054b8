/*
 * Ties one X window to the picture boxes that lie in it. The constructor either creates a window
 * or adopts the embed target, and owned_ records which, since an adopted window is not moved,
 * reparented or destroyed here. Events come in through HandleEvent: exposures repaint the boxes, a
 * first-button press is offered to their controls, and other input is passed on with the boxes'
 * areas. Show has to come before painting has an effect, and Close runs the close handler while
 * the window still exists.
 */
#include "platform/x11/x11_window.h"

#include <algorithm>

#include "platform/x11/input_routing.h"
#include "platform/x11/record_controls.h"
#include "platform/x11/x11_host_impl.h"
#include "platform/x11/x11_picture.h"

namespace {

constexpr long kInputMask = ButtonPressMask | PointerMotionMask | EnterWindowMask | KeyPressMask;

unsigned long PixelOf(ColorRef color) { return PixelFromColorRef(color); }

void SetCaption(Display* display, XWindow window, const std::string& caption) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const auto* bytes = reinterpret_cast<const unsigned char*>(caption.data());
  // The property's length counts bytes, not characters, as its format is 8: a caption of two
  // Japanese characters takes 6 in UTF-8.
  const int length = static_cast<int>(caption.size());
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8,
                  PropModeReplace, bytes, length);
  XChangeProperty(display, window, XA_WM_NAME, utf8, 8, PropModeReplace, bytes, length);
}

}  // namespace

X11Window::X11Window(X11Host& host, const WindowSpec& look, WindowEvents* events)
    : host_(host), look_(look), events_(events) {
  Display* display = host_.Connection();
  // The first window of a program that draws into another's is that window.
  owned_ = !(host_.EmbedTarget() && look.kind == WindowKind::Popup && !look.caption.empty());
  if (owned_) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = PixelOf(look.backColor);
    // The border pixel and the colormap are given explicitly because X refuses a window whose
    // visual or depth differs from its parent's when they are left to be inherited.
    attributes.border_pixel = 0;
    attributes.colormap = host_.Colours();
    // A popup bypasses the window manager, so it gets no decoration and keeps the place it is
    // given.
    attributes.override_redirect = look.kind == WindowKind::Popup ? True : False;
    attributes.event_mask = ExposureMask | (host_.EmbedTarget() ? 0 : kInputMask);
    const XWindow parent =
        host_.EmbedTarget() ? host_.EmbedTarget() : RootWindow(display, host_.Screen());
    // X does not allow a width or height of zero, so the window starts at 1 x 1 until SetBounds
    // gives it a size.
    target_ = XCreateWindow(
        display, parent, 0, 0, 1, 1, 0, host_.Format().depth, InputOutput, host_.Format().visual,
        CWBackPixel | CWBorderPixel | CWColormap | CWOverrideRedirect | CWEventMask, &attributes);
    if (!look.caption.empty()) SetCaption(display, target_, look.caption);
    if (host_.CursorHidden()) ApplyCursor(true);
  } else {
    target_ = host_.EmbedTarget();
    // Buttons, pointer movement and keys are not selected on a window that belongs to another
    // program.
    XSelectInput(display, target_, ExposureMask | StructureNotifyMask);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, target_, &attributes)) {
      bounds_ = {0, 0, attributes.width, attributes.height};
    }
  }
  XGCValues values{};
  // Copies made with this GC then send no GraphicsExpose or NoExpose events.
  values.graphics_exposures = False;
  gc_ = XCreateGC(display, target_, GCGraphicsExposures, &values);
  host_.WindowOpened(this);
}

// Destroyed without its close handler, as a window whose form goes with it.
X11Window::~X11Window() {
  if (open_) {
    host_.WindowGone(this);
    if (owned_) XDestroyWindow(host_.Connection(), target_);
  }
  // The GC was made for adopted windows too, and Close does not free it, so it is freed here in
  // every case.
  XFreeGC(host_.Connection(), gc_);
}

void X11Window::SetBounds(int x, int y, int w, int h) {
  if (!owned_) return;  // the window drawn into keeps its own place
  bounds_ = {x, y, x + w, y + h};
  if (!open_) return;
  // A child's position counts from its parent, so the screen's origin is added only to windows
  // placed on the root.
  const Point origin = host_.EmbedTarget() ? Point{} : host_.ScreenOrigin();
  XMoveResizeWindow(host_.Connection(), target_, origin.x + x, origin.y + y,
                    static_cast<unsigned>(std::max(w, 1)), static_cast<unsigned>(std::max(h, 1)));
}

void X11Window::SetClientSize(int w, int h) { SetBounds(bounds_.left, bounds_.top, w, h); }

void X11Window::Show() {
  if (!open_) return;
  // Repaint does nothing until this is set, so it comes before the painting below.
  shown_ = true;
  Display* display = host_.Connection();
  // The boxes take their backdrops now, before the first exposure is answered, so that the
  // controls are already part of the images then.
  for (X11Picture* picture : pictures_) picture->DrawControls();
  if (!owned_) {
    // An adopted window may already be on the screen, and then mapping would bring no exposure to
    // paint it.
    Repaint(bounds_);
    XFlush(display);
    return;
  }
  XMapRaised(display, target_);
  // The display hears every key, as the form that previews keys does on Windows.
  if (look_.topmost && !host_.EmbedTarget()) {
    XSync(display, False);
    // The grab can be refused, for instance while another client holds one; the input focus is the
    // fallback.
    if (XGrabKeyboard(display, target_, False, GrabModeAsync, GrabModeAsync, CurrentTime) !=
        GrabSuccess) {
      XSetInputFocus(display, target_, RevertToParent, CurrentTime);
    }
  }
  XFlush(display);
}

void X11Window::ShowModal() {
  Show();
  // The loop's condition reads this object, so the window object must outlive the loop.
  host_.ServeUntil([this] { return !open_; });
}

// The window is gone after its close handler, also when the handler ends the program.
void X11Window::Close() {
  // closing_ stops a second run when the close handler itself calls Close. open_ stays true during
  // the handler, so it can still move the window and draw in it.
  if (!open_ || closing_) return;
  closing_ = true;
  const auto gone = [this] {
    open_ = false;
    host_.WindowGone(this);
    if (owned_) XDestroyWindow(host_.Connection(), target_);
    XFlush(host_.Connection());
  };
  try {
    if (events_) events_->OnClose();
  } catch (...) {
    // The handler's exception goes on to the caller, but only after the window has been taken from
    // the host and destroyed.
    gone();
    throw;
  }
  gone();
}

void X11Window::MakeChildOf(NativeHandle parent) {
  if (!owned_) return;
  XReparentWindow(host_.Connection(), target_, static_cast<XWindow>(parent), 0, 0);
}

std::unique_ptr<Picture> X11Window::CreatePicture(const std::string& name, WindowEvents* events) {
  return std::make_unique<X11Picture>(*this, nullptr, name, events);
}

// Labels and buttons made directly on the window join no box's list of controls, so the drawing
// and pressing done through the boxes does not reach them.
std::unique_ptr<Label> X11Window::CreateLabel(const std::string&, const LabelStyle&) {
  return std::make_unique<RecordControl<Label>>();
}

std::unique_ptr<Button> X11Window::CreateButton(const std::string&, std::function<void()>) {
  return std::make_unique<RecordControl<Button>>();
}

void X11Window::RemovePicture(X11Picture* picture) { std::erase(pictures_, picture); }

void X11Window::ApplyCursor(bool hidden) {
  if (!owned_ || !open_) return;
  if (hidden) {
    XDefineCursor(host_.Connection(), target_, host_.BlankCursor());
  } else {
    XUndefineCursor(host_.Connection(), target_);
  }
}

void X11Window::HandleEvent(XEvent& event) {
  if (!open_) return;
  switch (event.type) {
    case Expose:
      Repaint({event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
               event.xexpose.y + event.xexpose.height});
      return;
    case ButtonPress:
      // A press that a control took ends here, as its click may have closed the window. A press
      // that none took goes on as ordinary input.
      if (event.xbutton.button == Button1 && PressControls(event.xbutton.x, event.xbutton.y))
        return;
      [[fallthrough]];
    case MotionNotify:
    case EnterNotify:
    case KeyPress:
      if (owned_ && !host_.EmbedTarget()) DeliverPointer(event);
      return;
    default:
      return;
  }
}

// A window drawn into is not cleared by the server to the program's colour.
void X11Window::Repaint(const Rect& exposed) {
  if (!shown_) return;
  if (!owned_) {
    XSetForeground(host_.Connection(), gc_, PixelOf(look_.backColor));
    XFillRectangle(host_.Connection(), target_, gc_, exposed.left, exposed.top,
                   static_cast<unsigned>(exposed.Width()), static_cast<unsigned>(exposed.Height()));
  }
  // pictures_ also holds the nested boxes, since each box adds itself to the window, so no descent
  // is needed. A parent is made before its children and is therefore put beneath them.
  for (X11Picture* picture : pictures_) picture->PutWithin(exposed);
}

// The box made last lies on top. A click may close the window, so nothing follows it.
bool X11Window::PressControls(int x, int y) {
  // The loop walks a copy of the list because a click handler may create or remove boxes, which
  // would invalidate iterators into pictures_.
  const std::vector<X11Picture*> pictures = pictures_;
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
    if ((*it)->PressControls(x, y)) return true;
  }
  return false;
}

void X11Window::DeliverPointer(XEvent& event) {
  InputEvent input;
  switch (event.type) {
    case ButtonPress:
      input = {InputEvent::Kind::Press, event.xbutton.x, event.xbutton.y, event.xbutton.button, 0};
      break;
    case MotionNotify:
      input = {InputEvent::Kind::Move, event.xmotion.x, event.xmotion.y, 0, 0};
      break;
    case EnterNotify:
      // Windows reports the pointer at a window that comes under it as a movement.
      if (event.xcrossing.mode != NotifyNormal || event.xcrossing.detail == NotifyInferior) return;
      input = {InputEvent::Kind::Move, event.xcrossing.x, event.xcrossing.y, 0, 0};
      break;
    case KeyPress:
      // Index 0 asks for the key's unshifted symbol, so Shift does not change what is delivered.
      input = {InputEvent::Kind::Key, 0, 0, 0, XLookupKeysym(&event.xkey, 0)};
      break;
    default:
      return;
  }
  std::vector<InputArea> areas;
  areas.reserve(pictures_.size());
  for (X11Picture* picture : pictures_)
    areas.push_back({picture->ImageInWindow(), picture->Events()});
  DeliverInput(input, events_, areas);
}
