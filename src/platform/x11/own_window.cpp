/*
 * Makes a top-level X window, then keeps it answering while a child process draws into it. Open
 * connects, sets every hint and maps the window. After the fork the two processes part ways: the
 * child calls LeaveToParent, and the parent stays in ServeFor, which polls the connection, the
 * termination signals and the child until one of them ends the run. display_ is null once the
 * connection is closed or given up, and the destructor relies on that.
 */
#include "platform/x11/own_window.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/linux/child_end.h"
#include "platform/linux/locale_texts.h"
#include "platform/linux/termination_signals.h"
#include "platform/x11/window_caption.h"
#include "platform/x11/x_errors.h"
#include "platform/x11/xlib.h"

namespace {

constexpr unsigned kDefaultWidth = 800, kDefaultHeight = 600;
constexpr int kLeastEdge = 64;  // smaller, no icon cell would fit

// The child's status as this process's own end: its exit status, or its signal.
[[noreturn]] void EndAsChildEnded(int status) {
  // Dying by the same signal lets whoever waits for this process see the child's real end. Should
  // raise return, the exit below gives status 1.
  if (WIFSIGNALED(status)) {
    ResetTerminationSignals();
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  std::exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

void SetNames(Display* display, XWindow window, const std::string& title) {
  SetWindowCaption(display, window, title);
  char name[] = "pikrim", className[] = "Pikrim";
  XClassHint classHint{name, className};
  XSetClassHint(display, window, &classHint);
  // Xlib takes format 32 data as an array of long, even where long has 64 bits, so the pid must
  // not be passed as an int.
  const long pid = getpid();
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
}

}  // namespace

std::unique_ptr<OwnWindow> OwnWindow::Open(const std::string& displayName,
                                           const std::string& geometry, const std::string& title,
                                           std::string& error) {
  Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
  if (!display) {
    // A null name makes XOpenDisplay read DISPLAY, so the message names that variable's value, or
    // nothing when it is unset.
    const char* name = displayName.empty() ? std::getenv("DISPLAY") : displayName.c_str();
    error = FillIn(LocaleText("cannot open the X display \"%s\""), {name ? name : ""});
    return nullptr;
  }
  InstallQuietErrorHandler();
  const int screen = DefaultScreen(display);
  XSizeHints hints{};
  // Sizes count from 0 in whole pixels; without a base size X would count from the least.
  hints.flags = PMinSize | PBaseSize | PResizeInc;
  hints.min_width = hints.min_height = kLeastEdge;
  hints.width_inc = hints.height_inc = 1;
  const std::string defaultGeometry =
      std::to_string(kDefaultWidth) + "x" + std::to_string(kDefaultHeight);
  int x = 0, y = 0, w = 0, h = 0, gravity = 0;
  // Fills in what `geometry` omits from the default and returns a mask of the parts it did give.
  const int given = XWMGeometry(display, screen, geometry.empty() ? nullptr : geometry.c_str(),
                                defaultGeometry.c_str(), 0, &hints, &x, &y, &w, &h, &gravity);
  // Tells the window manager which values the user chose: "1024x768" gives USSize with PPosition,
  // so the manager remains free to place the window.
  hints.flags |= PWinGravity | ((given & (XValue | YValue)) ? USPosition : PPosition) |
                 ((given & (WidthValue | HeightValue)) ? USSize : PSize);
  hints.x = x, hints.y = y, hints.width = w, hints.height = h, hints.win_gravity = gravity;
  XSetWindowAttributes attributes{};
  attributes.background_pixel = BlackPixel(display, screen);
  attributes.event_mask = KeyPressMask | StructureNotifyMask;
  const XWindow window =
      XCreateWindow(display, RootWindow(display, screen), x, y, static_cast<unsigned>(w),
                    static_cast<unsigned>(h), 0, CopyFromParent, InputOutput, CopyFromParent,
                    CWBackPixel | CWEventMask, &attributes);
  XSetWMNormalHints(display, window, &hints);
  XWMHints wmHints{};
  wmHints.flags = InputHint | StateHint;
  wmHints.input = True;
  wmHints.initial_state = NormalState;
  XSetWMHints(display, window, &wmHints);
  SetNames(display, window, title);
  std::unique_ptr<OwnWindow> own(new OwnWindow(display, window));
  // With this protocol the window manager sends a message on close; without it, it would typically
  // cut the connection.
  Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &deleteWindow, 1);
  own->deleteWindow_ = deleteWindow;
  XMapWindow(display, window);
  // Waits until the server has handled the requests, so the window exists before its id is used
  // over another connection.
  XSync(display, False);
  return own;
}

bool OwnWindow::GeometryParses(const std::string& geometry) {
  int x = 0, y = 0;
  unsigned w = 0, h = 0;
  return XParseGeometry(geometry.c_str(), &x, &y, &w, &h) != NoValue;
}

OwnWindow::OwnWindow(Display* display, unsigned long window) : display_(display), window_(window) {}

OwnWindow::~OwnWindow() {
  if (display_) XCloseDisplay(display_);
}

void OwnWindow::LeaveToParent() {
  // Only this process's copy of the socket is closed. XCloseDisplay would speak to the server over
  // the connection shared with the parent and end the window.
  close(ConnectionNumber(display_));
  display_ = nullptr;
}

// Closed by the window manager, q or Escape, or gone.
bool OwnWindow::AskedToClose() {
  // Reads until nothing is pending, because events Xlib has already queued would not wake the poll
  // in ServeFor.
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    switch (event.type) {
      case ClientMessage:
        if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow_) return true;
        break;
      case KeyPress: {
        const KeySym key = XLookupKeysym(&event.xkey, 0);
        if (key == XK_q || key == XK_Q || key == XK_Escape) return true;
        break;
      }
      case DestroyNotify:
        return event.xdestroywindow.window == window_;
      default:
        break;
    }
  }
  return false;
}

void OwnWindow::ServeFor(pid_t child) {
  const int signals = CatchTerminationSignals();
  for (;;) {
    int status = 0;
    // Asked first, so a child that has ended by itself passes on its own status even if a signal
    // or a close came at the same time. This call also reaps it.
    if (waitpid(child, &status, WNOHANG) == child) {
      // Closed by hand here and below, since std::exit does not unwind the stack and so runs no
      // destructor of a local owner.
      XCloseDisplay(display_);
      display_ = nullptr;
      EndAsChildEnded(status);
    }
    if (TerminationRequested(signals)) {
      EndChild(child);
      RaiseTerminationSignal();
    }
    if (AskedToClose()) {
      EndChild(child);
      XDestroyWindow(display_, window_);  // when already gone, the quiet handler takes the error
      XCloseDisplay(display_);
      display_ = nullptr;
      std::exit(0);
    }
    // The child's end is looked at a few times a second; the window and the signals wake at once.
    pollfd waits[2] = {{ConnectionNumber(display_), POLLIN, 0}, {signals, POLLIN, 0}};
    // Without a signal descriptor only the connection is waited on. The result is not needed, as
    // each pass asks all three sources again.
    poll(waits, signals < 0 ? 1 : 2, 100);
  }
}
