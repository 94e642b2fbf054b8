/*
 * Opens an X window of the program's own, or adopts the one it is told to draw into, and turns its
 * X events into repaints, control clicks and input. Events enter through HandleEvent, which offers
 * a left press to the controls before passing it on as input. Painting, clicks and input all walk
 * canvas_.boxes. Once canvas_.open is false the X window is no longer used, and owned_ keeps an
 * adopted window from being moved or destroyed.
 */
#include "platform/x11/x11_window.h"

#include <algorithm>
#include <vector>

#include "platform/linux/input_routing.h"
#include "platform/linux/window_closing.h"
#include "platform/x11/window_caption.h"
#include "platform/x11/x11_picture.h"

namespace {

constexpr long kInputMask = ButtonPressMask | PointerMotionMask | EnterWindowMask | KeyPressMask;

unsigned long PixelOf(ColorRef color) { return PixelFromColorRef(color); }

}  // namespace

X11Window::X11Window(X11Session& session, const WindowSpec& look, WindowEvents* events)
    : session_(session), look_(look), events_(events), canvas_(session) {
  Display* display = session_.Connection();
  // The first window of a program that draws into another's is that window.
  owned_ = !(session_.EmbedTarget() && look.kind == WindowKind::Popup && !look.caption.empty());
  // With a target, only a popup that has a caption adopts it; a popup without one still gets its
  // own X window, as a child of the target.
  if (owned_) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = PixelOf(look.backColor);
    // Where the visual differs from the parent's, X refuses a window that would inherit its border
    // or colormap, so both are given.
    attributes.border_pixel = 0;
    attributes.colormap = session_.Colours();
    attributes.override_redirect = look.kind == WindowKind::Popup ? True : False;
    attributes.event_mask = ExposureMask | (session_.EmbedTarget() ? 0 : kInputMask);
    const XWindow parent =
        session_.EmbedTarget() ? session_.EmbedTarget() : RootWindow(display, session_.Screen());
    // X refuses a window of zero size, so it starts as 1 x 1 until SetBounds gives its place.
    canvas_.target = XCreateWindow(
        display, parent, 0, 0, 1, 1, 0, session_.Format().depth, InputOutput,
        session_.Format().visual,
        CWBackPixel | CWBorderPixel | CWColormap | CWOverrideRedirect | CWEventMask, &attributes);
    if (!look.caption.empty()) SetWindowCaption(display, canvas_.target, look.caption);
    if (session_.CursorHidden()) ApplyCursor(true);
  } else {
    canvas_.target = session_.EmbedTarget();
    // X lets one client at a time select button presses on a window, so none are asked for here.
    XSelectInput(display, canvas_.target, ExposureMask | StructureNotifyMask);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, canvas_.target, &attributes)) {
      bounds_ = {0, 0, attributes.width, attributes.height};
    }
  }
  XGCValues values{};
  // Otherwise copies made with this context would send back GraphicsExpose or NoExpose events.
  values.graphics_exposures = False;
  canvas_.gc = XCreateGC(display, canvas_.target, GCGraphicsExposures, &values);
  session_.WindowOpened(this);
}

// Destroyed without its close handler, as a window whose form goes with it.
X11Window::~X11Window() {
  if (canvas_.open) {
    session_.WindowGone(this);
    if (owned_) XDestroyWindow(session_.Connection(), canvas_.target);
  }
  // Close leaves the context alone, so it is freed here in either case.
  XFreeGC(session_.Connection(), canvas_.gc);
}

void X11Window::SetBounds(int x, int y, int w, int h) {
  if (!owned_) return;  // the window drawn into keeps its own place
  bounds_ = {x, y, x + w, y + h};
  if (!canvas_.open) return;
  // A child of the target is placed relative to it; a top-level window is shifted by the monitor's
  // corner, so x = 10 with an origin at 1920 lands at 1930.
  const Point origin = session_.EmbedTarget() ? Point{} : session_.ScreenOrigin();
  XMoveResizeWindow(session_.Connection(), canvas_.target, origin.x + x, origin.y + y,
                    static_cast<unsigned>(std::max(w, 1)), static_cast<unsigned>(std::max(h, 1)));
}

void X11Window::SetClientSize(int w, int h) { SetBounds(bounds_.left, bounds_.top, w, h); }

void X11Window::Show() {
  if (!canvas_.open) return;
  // Set before painting, because Repaint draws nothing while it is false.
  shown_ = true;
  Display* display = session_.Connection();
  for (X11Picture* picture : canvas_.boxes) picture->ShowControls();
  if (!owned_) {
    // An adopted window is not mapped here, so no exposure need follow; all of it is painted at
    // once.
    Repaint(bounds_);
    XFlush(display);
    return;
  }
  XMapRaised(display, canvas_.target);
  // The display hears every key, as the form that previews keys does on Windows.
  if (look_.topmost && !session_.EmbedTarget()) {
    // X refuses a keyboard grab on a window that is not viewable, so the map request must be
    // handled first. If another client holds the keyboard, the input focus is the fallback.
    XSync(display, False);
    if (XGrabKeyboard(display, canvas_.target, False, GrabModeAsync, GrabModeAsync, CurrentTime) !=
        GrabSuccess) {
      XSetInputFocus(display, canvas_.target, RevertToParent, CurrentTime);
    }
  }
  XFlush(display);
}

void X11Window::ShowModal() {
  Show();
  session_.ServeUntil([this] { return !canvas_.open; });
}

// The window is gone after its close handler, also when the handler ends the program.
void X11Window::Close() {
  if (!canvas_.open || closing_) return;
  // Set before the handler runs, so a handler that calls Close again returns at once.
  closing_ = true;
  const auto gone = [this] {
    canvas_.open = false;
    session_.WindowGone(this);
    if (owned_) XDestroyWindow(session_.Connection(), canvas_.target);
    XFlush(session_.Connection());
  };
  CloseAfterHandler(events_, gone);
}

void X11Window::MakeChildOf(NativeHandle parent) {
  if (!owned_) return;
  XReparentWindow(session_.Connection(), canvas_.target, static_cast<XWindow>(parent), 0, 0);
}

std::unique_ptr<Picture> X11Window::CreatePicture(const std::string& name, WindowEvents* events) {
  return X11Children(canvas_, nullptr).CreatePicture(name, events);
}

std::unique_ptr<Label> X11Window::CreateLabel(const std::string& name, const LabelStyle& style) {
  return X11Children(canvas_, nullptr).CreateLabel(name, style);
}

std::unique_ptr<Button> X11Window::CreateButton(const std::string& name,
                                                std::function<void()> onClick) {
  return X11Children(canvas_, nullptr).CreateButton(name, std::move(onClick));
}

void X11Window::ApplyCursor(bool hidden) {
  if (!owned_ || !canvas_.open) return;
  if (hidden) {
    XDefineCursor(session_.Connection(), canvas_.target, session_.BlankCursor());
  } else {
    XUndefineCursor(session_.Connection(), canvas_.target);
  }
}

void X11Window::HandleEvent(XEvent& event) {
  // Events queued before the window was destroyed can still arrive.
  if (!canvas_.open) return;
  switch (event.type) {
    case Expose:
      Repaint({event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
               event.xexpose.y + event.xexpose.height});
      return;
    case ButtonPress:
      if (event.xbutton.button == Button1 && PressControls(event.xbutton.x, event.xbutton.y))
        return;
      [[fallthrough]];
    case MotionNotify:
    case EnterNotify:
    case KeyPress:
      if (owned_ && !session_.EmbedTarget()) DeliverPointer(event);
      return;
    default:
      return;
  }
}

// A window drawn into is not cleared by the server to the program's colour.
void X11Window::Repaint(const Rect& exposed) {
  if (!shown_) return;
  if (!owned_) {
    XSetForeground(session_.Connection(), canvas_.gc, PixelOf(look_.backColor));
    XFillRectangle(session_.Connection(), canvas_.target, canvas_.gc, exposed.left, exposed.top,
                   static_cast<unsigned>(exposed.Width()), static_cast<unsigned>(exposed.Height()));
  }
  for (X11Picture* picture : canvas_.boxes) picture->PutWithin(exposed);
}

// The box made last lies on top. A click may close the window, so nothing follows it.
bool X11Window::PressControls(int x, int y) {
  // A copy, because a click may add or remove boxes, which would invalidate iterators into
  // canvas_.boxes.
  const std::vector<X11Picture*> pictures = canvas_.boxes;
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
      // Index 0 is the keysym without modifiers, so "a" and Shift+"a" give the same key.
      input = {InputEvent::Kind::Key, 0, 0, 0, XLookupKeysym(&event.xkey, 0)};
      break;
    default:
      return;
  }
  std::vector<InputArea> areas;
  areas.reserve(canvas_.boxes.size());
  for (X11Picture* picture : canvas_.boxes)
    areas.push_back({picture->ImageInWindow(), picture->Events()});
  DeliverInput(input, events_, areas);
}
