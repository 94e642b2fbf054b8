/*
 * Opens the X connection, picks the visual and the area that serves as the screen, and then serves
 * events and timers. PumpEvents is the centre: it looks for a termination signal, hands the queued
 * events to Dispatch, which finds the window concerned, then runs the due timers. Positions given
 * out are relative to screen_, not to the root window. A signal, or the end or resizing of the
 * window drawn into, leads to EndProgram, which closes the windows before it exits or starts the
 * program again.
 */
#include "platform/x11/x11_host.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/linux/run_again.h"
#include "platform/linux/termination_signals.h"
#include "platform/linux/window_closing.h"
#include "platform/x11/x11_host_impl.h"
#include "platform/x11/x11_window.h"
#include "platform/x11/x_errors.h"
#include "platform/x11/xft_dpi.h"

namespace {

// The pixels of a surface are 0x00RRGGBB: a true-colour visual with exactly these masks shows them.
bool FindImageFormat(Display* display, int screen, ImageFormat& format) {
  XVisualInfo info;
  if (!XMatchVisualInfo(display, screen, 24, TrueColor, &info)) return false;
  // A visual of 24 bits may order its channels otherwise, with red in the low byte for one, and
  // would then show the surface's red as blue.
  if (info.red_mask != 0xFF0000 || info.green_mask != 0xFF00 || info.blue_mask != 0xFF)
    return false;
  format.display = display;
  format.visual = info.visual;
  format.depth = info.depth;
  format.sharedMemory = SharedMemoryWorks(display);
  return true;
}

int ScreenOfWindow(Display* display, XWindow window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return -1;
  return XScreenNumberOfScreen(attributes.screen);
}

int ReadDpi(Display* display) {
  const char* resources = XResourceManagerString(display);
  if (!resources) return DpiOfXftResource(nullptr);
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources);
  char* type = nullptr;
  XrmValue value{};
  const bool found = XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr;
  // The value points into the database, so it must be read before the database is destroyed.
  const int dpi = DpiOfXftResource(found ? value.addr : nullptr);
  XrmDestroyDatabase(database);
  return dpi;
}

Cursor MakeBlankCursor(Display* display, XWindow root) {
  const char none[1] = {0};
  // The one bit is 0 and the bitmap serves as both shape and mask, so the mask lets no pixel of
  // the cursor through.
  Pixmap empty = XCreateBitmapFromData(display, root, none, 1, 1);
  XColor black{};
  Cursor cursor = XCreatePixmapCursor(display, empty, empty, &black, &black, 0, 0);
  XFreePixmap(display, empty);
  return cursor;
}

std::string WindowName(Display* display, XWindow window, Atom netName, Atom utf8) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string name;
  // The length counts units of 4 bytes, so 1024 reads up to 4096 bytes of the title. A missing
  // property still gives Success, but with no data and format 0, which leads on to WM_NAME.
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data && format == 8) {
    name.assign(reinterpret_cast<char*>(data), count);
  } else if (char* plain = nullptr; XFetchName(display, window, &plain) && plain) {
    name = plain;
    XFree(plain);
  }
  if (data) XFree(data);
  return name;
}

}  // namespace

std::unique_ptr<Host> OpenX11Host(const X11HostOptions& options, std::string& error) {
  // With no display option Xlib gets nullptr and reads DISPLAY itself, and the name serves the
  // message alone; it is null when DISPLAY is unset.
  const char* name = options.display.empty() ? std::getenv("DISPLAY") : options.display.c_str();
  Display* display = XOpenDisplay(options.display.empty() ? nullptr : name);
  if (!display) {
    error = FillIn(LocaleText("cannot open the X display \"%s\""), {name ? name : ""});
    return nullptr;
  }
  if (options.sync) XSynchronize(display, True);
  InstallQuietErrorHandler();
  XWindow embed = 0;
  int screen = DefaultScreen(display);
  if (options.embedIntoRoot) embed = RootWindow(display, screen);
  // A window id given here wins over embedIntoRoot, and its screen replaces the default one, so
  // the visual is looked for on the screen where it will be used.
  if (options.embedInto) {
    embed = static_cast<XWindow>(*options.embedInto);
    ErrorTrap trap(display);
    screen = ScreenOfWindow(display, embed);
    if (trap.Failed() || screen < 0) {
      char id[32];
      std::snprintf(id, sizeof id, "0x%lx", *options.embedInto);
      error = FillIn(LocaleText("there is no window %s"), {id});
      XCloseDisplay(display);
      return nullptr;
    }
  }
  ImageFormat format;
  if (!FindImageFormat(display, screen, format)) {
    error = LocaleText("the X screen has no 24-bit true-colour visual");
    XCloseDisplay(display);
    return nullptr;
  }
  auto host = std::make_unique<X11Host>(display, screen, format, embed, options.arguments);
  if (options.showFrameRate) host->ShowFrameRate();
  return host;
}

X11Host::X11Host(Display* display, int screen, const ImageFormat& format, XWindow embed,
                 std::vector<std::string> arguments)
    : display_(display),
      screenNumber_(screen),
      format_(format),
      embed_(embed),
      arguments_(std::move(arguments)) {
  const XWindow root = RootWindow(display_, screenNumber_);
  colormap_ = XCreateColormap(display_, root, format_.visual, AllocNone);
  blankCursor_ = MakeBlankCursor(display_, root);
  dpi_ = ReadDpi(display_);
  timers_.SetClock([this] { return clock_.NowMicros(); });
  signalPipe_ = CatchTerminationSignals();
  if (embed_) {
    // Only its end and its size are watched. The size is read after the
    // selection, so no change between the two goes unseen.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, embed_, &attributes)) {
      XSelectInput(display_, embed_, attributes.your_event_mask | StructureNotifyMask);
    }
    if (XGetWindowAttributes(display_, embed_, &attributes)) {
      screen_ = {0, 0, attributes.width, attributes.height};
    }
    // A window drawn into needs no monitor layout and no RandR events: layout_ stays as it was
    // made and randrEventBase_ stays -1.
    return;
  }
  layout_ = ReadMonitorLayout(display_, screenNumber_);
  screen_ = layout_.primary;
  XSelectInput(display_, root, StructureNotifyMask);
  int errorBase = 0;
  if (XRRQueryExtension(display_, &randrEventBase_, &errorBase)) {
    XRRSelectInput(display_, root, RRScreenChangeNotifyMask);
  } else {
    // RRScreenChangeNotify is 0, so Dispatch then compares event types with -1, which no event
    // has.
    randrEventBase_ = -1;
  }
}

X11Host::~X11Host() { XCloseDisplay(display_); }

std::vector<Rect> X11Host::OtherMonitors() const {
  std::vector<Rect> others;
  for (const Rect& r : layout_.others) {
    // With the primary monitor at 1920 to 3840, one at 0 to 1920 on its left becomes -1920 to 0.
    others.push_back({r.left - screen_.left, r.top - screen_.top, r.right - screen_.left,
                      r.bottom - screen_.top});
  }
  return others;
}

std::unique_ptr<Window> X11Host::CreateWindow(const WindowSpec& look, WindowEvents* events) {
  return std::make_unique<X11Window>(*this, look, events);
}

std::unique_ptr<Surface> X11Host::CreateSurface(const std::string& name) {
  return std::make_unique<Surface>(name);
}

std::unique_ptr<Timer> X11Host::CreateTimer(std::function<void()> onTick) {
  return timers_.Create(std::move(onTick));
}

// Top-level windows and, under a window manager, the windows inside its frames.
bool X11Host::WindowWithCaptionExists(const std::string& caption) {
  const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  const auto childrenOf = [this](XWindow parent) {
    XWindow rootReturn, parentReturn, *children = nullptr;
    unsigned count = 0;
    std::vector<XWindow> list;
    if (XQueryTree(display_, parent, &rootReturn, &parentReturn, &children, &count)) {
      list.assign(children, children + count);
    }
    if (children) XFree(children);
    return list;
  };
  for (XWindow top : childrenOf(RootWindow(display_, screenNumber_))) {
    if (WindowName(display_, top, netName, utf8) == caption) return true;
    for (XWindow inner : childrenOf(top)) {
      if (WindowName(display_, inner, netName, utf8) == caption) return true;
    }
  }
  return false;
}

std::optional<Rect> X11Host::WindowRect(NativeHandle window) {
  // The window may belong to another program and vanish between the two calls below, so the trap
  // is asked after both.
  ErrorTrap trap(display_);
  XWindowAttributes attributes;
  const XWindow id = static_cast<XWindow>(window);
  if (!XGetWindowAttributes(display_, id, &attributes)) return std::nullopt;
  int x = 0, y = 0;
  XWindow child;
  // The attributes give a position within the parent, perhaps a window manager's frame, so the
  // corner 0, 0 is translated to the root instead.
  XTranslateCoordinates(display_, id, attributes.root, 0, 0, &x, &y, &child);
  if (trap.Failed()) return std::nullopt;
  return Rect{x - screen_.left, y - screen_.top, x - screen_.left + attributes.width,
              y - screen_.top + attributes.height};
}

// The pointer of a window drawn into belongs to the program that owns it.
void X11Host::ShowCursor(bool show) {
  if (embed_) return;
  const bool wasHidden = CursorHidden();
  // Calls add up: two hides bring the count from 0 to -2, and only the second show after them,
  // back at 0, makes the pointer visible.
  cursorCount_ += show ? 1 : -1;
  if (wasHidden == CursorHidden()) return;
  for (X11Window* window : windows_) window->ApplyCursor(CursorHidden());
  XFlush(display_);
}

std::optional<Point> X11Host::CursorPos() {
  XWindow rootReturn, child;
  int x, y, wx, wy;
  unsigned mask;
  if (!XQueryPointer(display_, RootWindow(display_, screenNumber_), &rootReturn, &child, &x, &y,
                     &wx, &wy, &mask)) {
    return std::nullopt;
  }
  return Point{x - screen_.left, y - screen_.top};
}

void X11Host::Report(const std::string& line) {
  std::fprintf(stderr, "pikrim: %s\n", line.c_str());
}

void X11Host::WindowGone(X11Window* window) { std::erase(windows_, window); }

void X11Host::EndIfTerminated() {
  if (TerminationRequested(signalPipe_)) EndProgram();
}

void X11Host::PumpEvents() {
  EndIfTerminated();
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    Dispatch(event);
  }
  timers_.RunDue(clock_.NowMicros());
}

void X11Host::WaitForEvents(int timeoutMs) {
  XFlush(display_);
  // Xlib may already have read events into its own queue, where poll would not see them and would
  // sleep on.
  if (XPending(display_) > 0) return;
  pollfd waited[2] = {{ConnectionNumber(display_), POLLIN, 0}, {signalPipe_, POLLIN, 0}};
  // The second entry counts only when there is a pipe. The result is not needed, as PumpEvents
  // looks at both sources itself.
  poll(waited, signalPipe_ >= 0 ? 2 : 1, timeoutMs);
}

void X11Host::Sleep(int ms) { waits_.Sleep(ms); }

void X11Host::ServeUntil(const std::function<bool()>& done) { waits_.ServeUntil(done); }

void X11Host::RunUntilNoWindows() {
  ServeUntil([this] { return windows_.empty(); });
}

void X11Host::EndProgram() {
  CloseNewestFirst<X11Window>(windows_, [this](X11Window* window) { WindowGone(window); });
  // The windows must close while the connection is open, and XSync has the server carry that out
  // before the process goes.
  XSync(display_, False);
  RaiseTerminationSignal();
  if (runAgain_) RunAgain();
  // std::exit runs the exit handlers, RemoveTemporaryFiles among them if installed, but destroys
  // no object on the stack, the callers' included.
  std::exit(0);
}

// A display keeps the layout of its start, so a window drawn into that
// changes size gets the program anew, with the same id and arguments.
void X11Host::RunAgain() {
  // EndProgram has closed the windows by now. Nothing may use display_ after this line, and the
  // host's destructor does not run, since RunAgain never returns.
  XCloseDisplay(display_);
  RunProgramAgain(arguments_);
}

void X11Host::Dispatch(XEvent& event) {
  if (event.type == MappingNotify) {
    XRefreshKeyboardMapping(&event.xmapping);
    return;
  }
  if (embed_ && event.xany.window == embed_) {
    if (event.type == DestroyNotify) EndProgram();
    // ConfigureNotify also comes when the window merely moves, so the size is compared.
    if (event.type == ConfigureNotify && (event.xconfigure.width != screen_.Width() ||
                                          event.xconfigure.height != screen_.Height())) {
      runAgain_ = !arguments_.empty();
      EndProgram();
    }
  }
  const bool rootResized = event.type == ConfigureNotify &&
                           event.xconfigure.window == RootWindow(display_, screenNumber_);
  const bool screenChanged = event.type == randrEventBase_ + RRScreenChangeNotify;
  if (!embed_ && (rootResized || screenChanged)) {
    XRRUpdateConfiguration(&event);
    return ScreenMayHaveChanged();
  }
  // A copy: a handler may close windows.
  const std::vector<X11Window*> windows = windows_;
  for (X11Window* window : windows) {
    if (window->Target() != event.xany.window) continue;
    // An exception from a handler stops here, so the pump goes on to the next event.
    try {
      window->HandleEvent(event);
    } catch (...) {
    }
    return;
  }
}

// A window laid out for the old screen no longer fits: its form hears of it.
void X11Host::ScreenMayHaveChanged() {
  const MonitorLayout now = ReadMonitorLayout(display_, screenNumber_);
  // One change can arrive both as ConfigureNotify and as a RandR event; the second finds the
  // layout unchanged and disturbs no window.
  if (now == layout_) return;
  layout_ = now;
  const std::vector<X11Window*> windows = windows_;
  for (X11Window* window : windows) {
    if (WindowEvents* events = window->Events()) events->OnDisplayChange();
  }
}
