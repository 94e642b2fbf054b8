/*
 * Connects to the compositor, lays its outputs out in one row and then serves events, timers and
 * termination signals on one thread. OpenWaylandHost binds and checks the globals before it builds
 * the host; in windowed mode OpenOwnWindow must then settle the size that ScreenWidth and
 * ScreenHeight report. Listeners run from within Dispatch, which PumpEvents and the waits share.
 * The layout is never redone in place: changed outputs are told to the windows, and a new size for
 * the ordinary window ends the program, which may then start again.
 */
#include "platform/wayland/wayland_host.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/linux/run_again.h"
#include "platform/linux/termination_signals.h"
#include "platform/linux/window_closing.h"
#include "platform/wayland/shm_buffer.h"
#include "platform/wayland/wayland_host_impl.h"
#include "platform/wayland/wayland_window.h"
#include "xdg-shell-client-protocol.h"

namespace {

// The ordinary window's size in logical pixels when the compositor leaves it to the program.
constexpr int kOwnWidth = 800, kOwnHeight = 600;
// How long the start may wait for the compositor's answers.
constexpr int kStartMs = 3000;
// How long a window mapped at the program's size waits for one the compositor tells.
constexpr int kOwnSizeMs = 500;

std::string OutputNames(const WaylandGlobals& globals) {
  std::string names;
  for (const auto& output : globals.outputs) {
    if (!names.empty()) names += ", ";
    names += output->State().name;
  }
  return names;
}

}  // namespace

std::unique_ptr<Host> OpenWaylandHost(const WaylandHostOptions& options, std::string& error) {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    error = FillIn(LocaleText("cannot connect to the Wayland compositor \"%s\""),
                   {name ? name : "wayland-0"});
    return nullptr;
  }
  auto globals = std::make_unique<WaylandGlobals>(display);
  // The globals, then what the outputs tell, then xdg-output's descriptions of them.
  for (int round = 0; round < 3; ++round) wl_display_roundtrip(display);
  // The globals are proxies of this connection, so they have to be destroyed before it is closed.
  // It serves only the failures before the host exists; after that the host's destructor closes
  // the connection.
  const auto fail = [&](std::string why) {
    error = std::move(why);
    globals.reset();
    wl_display_disconnect(display);
    return nullptr;
  };
  // Version 4 is needed because damage is given in buffer pixels, with wl_surface_damage_buffer,
  // which a surface has from that version on.
  if (!globals->compositor || wl_compositor_get_version(globals->compositor) < 4 || !globals->shm ||
      !(globals->layerShell || globals->wmBase)) {
    return fail(
        LocaleText("the Wayland compositor lacks what Pikrim draws with (wl_compositor 4, "
                   "wl_shm, a layer shell or xdg-shell)"));
  }
  if (globals->outputs.empty()) return fail(LocaleText("the Wayland compositor has no output"));
  std::size_t grid = 0;
  if (!options.output.empty()) {
    const auto named =
        std::find_if(globals->outputs.begin(), globals->outputs.end(),
                     [&](const auto& output) { return output->State().name == options.output; });
    if (named == globals->outputs.end()) {
      return fail(FillIn(LocaleText("there is no output \"%s\" (the outputs: %s)"),
                         {options.output, OutputNames(*globals)}));
    }
    grid = static_cast<std::size_t>(named - globals->outputs.begin());
  }
  auto host = std::make_unique<WaylandHost>(display, std::move(globals), grid, options.arguments);
  if (options.window && !host->OpenOwnWindow(error)) return nullptr;
  return host;
}

WaylandHost::WaylandHost(wl_display* display, std::unique_ptr<WaylandGlobals> globals,
                         std::size_t grid, std::vector<std::string> arguments)
    : display_(display), globals_(std::move(globals)), arguments_(std::move(arguments)) {
  // The outputs are placed from the same state that is then marked as the start's, so a later
  // change is measured against the layout in use. GridOutput reads the first placed output and
  // works only from here on.
  PlaceOutputs(grid);
  globals_->TakeOutputsAsStart();
  input_ = std::make_unique<WaylandInput>(*this);
  timers_.SetClock([this] { return clock_.NowMicros(); });
  signalPipe_ = CatchTerminationSignals();
}

// xdg-shell wants the toplevel gone before its xdg_surface, and that before the wl_surface. The
// input, built on this host, goes before the globals, and the connection closes after them.
WaylandHost::~WaylandHost() {
  input_.reset();
  if (ownToplevel_) xdg_toplevel_destroy(ownToplevel_);
  if (ownSurface_) xdg_surface_destroy(ownSurface_);
  if (own_.surface) wl_surface_destroy(own_.surface);
  globals_.reset();
  wl_display_disconnect(display_);
}

// The grid's output at (0, 0) of the program's screen, the others in a row to
// its right: a cover window's bounds only name the output it covers.
void WaylandHost::PlaceOutputs(std::size_t grid) {
  const bool viewporter = globals_->viewporter != nullptr;
  // Puts an output at the given left edge and returns its right edge, where the next one begins. A
  // grid output 3840 device pixels wide takes 0 to 3840, and a 1920 wide one after it 3840 to
  // 5760.
  const auto place = [&](const WaylandOutput& output, int left) {
    PlacedOutput placed{output.Proxy(), {}, PixelsOfOutput(output.State(), viewporter)};
    placed.bounds = {left, 0, left + placed.pixels.deviceWidth, placed.pixels.deviceHeight};
    placed_.push_back(placed);
    return placed.bounds.right;
  };
  int left = place(*globals_->outputs[grid], 0);
  for (std::size_t i = 0; i < globals_->outputs.size(); ++i) {
    if (i != grid) left = place(*globals_->outputs[i], left);
  }
}

const xdg_surface_listener WaylandHost::kOwnSurfaceListener = {
    .configure = [](void*, xdg_surface* surface,
                    std::uint32_t serial) { xdg_surface_ack_configure(surface, serial); },
};

const xdg_toplevel_listener WaylandHost::kOwnToplevelListener = {
    .configure =
        [](void* data, xdg_toplevel*, int width, int height, wl_array*) {
          static_cast<WaylandHost*>(data)->OwnWindowConfigured(width, height);
        },
    .close = [](void* data, xdg_toplevel*) { static_cast<WaylandHost*>(data)->EndProgram(); },
    .configure_bounds = [](void*, xdg_toplevel*, int, int) {},
    .wm_capabilities = [](void*, xdg_toplevel*, wl_array*) {},
};

// A compositor that leaves the size to the program (0 x 0) may still give
// one once the window maps (a tiling one does): the window maps black at the
// program's size and takes a size told within a moment after.
bool WaylandHost::OpenOwnWindow(std::string& error) {
  if (!globals_->wmBase) {
    error = LocaleText("the Wayland compositor has no xdg-shell for an ordinary window");
    return false;
  }
  own_.surface = wl_compositor_create_surface(globals_->compositor);
  ownSurface_ = xdg_wm_base_get_xdg_surface(globals_->wmBase, own_.surface);
  xdg_surface_add_listener(ownSurface_, &kOwnSurfaceListener, this);
  ownToplevel_ = xdg_surface_get_toplevel(ownSurface_);
  xdg_toplevel_add_listener(ownToplevel_, &kOwnToplevelListener, this);
  // TRANSLATORS: the title of the ordinary window the program opens when run on its own.
  xdg_toplevel_set_title(ownToplevel_, LocaleText(N_("Pikrim")).c_str());
  xdg_toplevel_set_app_id(ownToplevel_, "pikrim");
  // This first commit carries no buffer: it asks for the configure that xdg-shell sends before a
  // window may have content.
  wl_surface_commit(own_.surface);
  ServeUntil([this] { return ownConfigured_; }, kStartMs);
  // Gives the scale to draw at; the logical size copied along is the whole output's and is
  // replaced below.
  own_.pixels = GridOutput().pixels;
  // Also the case after a configure of 0 x 0, which sets ownConfigured_ but tells no size. A size
  // that arrives during the second wait replaces the program's own.
  if (!ownToldSize_) {
    ownLogicalWidth_ = kOwnWidth;
    ownLogicalHeight_ = kOwnHeight;
    MapOwnWindowBlack();
    ServeUntil([this] { return ownToldSize_; }, kOwnSizeMs);
  }
  // From here on OwnWindowConfigured takes another size for a change and no longer for an answer.
  ownSized_ = true;
  own_.pixels.logicalWidth = ownLogicalWidth_;
  own_.pixels.logicalHeight = ownLogicalHeight_;
  // With a viewport the factor may be fractional: 1000 x 700 at 1.5 gives 1500 x 1050 device
  // pixels. Without one only the whole buffer scale is possible.
  const double factor = own_.pixels.viewport ? own_.pixels.factor : own_.pixels.bufferScale;
  own_.width = static_cast<int>(std::lround(ownLogicalWidth_ * factor));
  own_.height = static_cast<int>(std::lround(ownLogicalHeight_ * factor));
  return true;
}

void WaylandHost::MapOwnWindowBlack() {
  const int scale = std::max(GridOutput().pixels.bufferScale, 1);
  // The buffer is measured in device pixels, so 800 x 600 at scale 2 needs 1600 x 1200. The host
  // keeps it, because the compositor may read it after the commit.
  ownFirstBuffer_ =
      ShmBuffer::Make(globals_->shm, ownLogicalWidth_ * scale, ownLogicalHeight_ * scale);
  // Without the buffer the window is not mapped here, and sizing goes on with the program's size.
  if (!ownFirstBuffer_) return;
  std::fill_n(ownFirstBuffer_->Pixels(),
              static_cast<std::size_t>(ownFirstBuffer_->Width()) * ownFirstBuffer_->Height(),
              Pixel{0});
  wl_surface_set_buffer_scale(own_.surface, scale);
  wl_surface_attach(own_.surface, ownFirstBuffer_->Proxy(), 0, 0);
  wl_surface_commit(own_.surface);
}

// While the window is being sized, a size told is taken; after, another size
// leaves a display laid out for the old one: the program runs again.
void WaylandHost::OwnWindowConfigured(int width, int height) {
  ownConfigured_ = true;
  if (!ownSized_) {
    if (width > 0 && height > 0) {
      ownLogicalWidth_ = width;
      ownLogicalHeight_ = height;
      ownToldSize_ = true;
    }
    return;
  }
  // A size of 0 leaves the choice to the program, which keeps the one it has. Configures also come
  // for other reasons, such as a change of focus, so an unchanged size is ignored as well.
  if (width <= 0 || height <= 0) return;
  if (width == ownLogicalWidth_ && height == ownLogicalHeight_) return;
  // EndProgram reads this to choose between ending and starting again; with no arguments there is
  // nothing to start the program with, and it just ends.
  runAgain_ = !arguments_.empty();
  EndProgram();
}

int WaylandHost::ScreenWidth() const {
  return own_.surface ? own_.width : GridOutput().pixels.deviceWidth;
}

int WaylandHost::ScreenHeight() const {
  return own_.surface ? own_.height : GridOutput().pixels.deviceHeight;
}

// Index 0 is the grid's output, so the others start at 1. An ordinary window covers no output, so
// in that mode there are none.
std::vector<Rect> WaylandHost::OtherMonitors() const {
  std::vector<Rect> others;
  if (own_.surface) return others;
  for (std::size_t i = 1; i < placed_.size(); ++i) others.push_back(placed_[i].bounds);
  return others;
}

// The layout's scale, as Windows' at the same scaling: 192 at 2, 144 at 1.5.
int WaylandHost::Dpi() const {
  return static_cast<int>(std::lround(96 * GridOutput().pixels.factor));
}

// Only the top left corner of the bounds decides. Right and bottom edges are exclusive, so with
// outputs at 0 to 3840 and 3840 to 5760, a left of 3840 means the second. A corner outside all of
// them gives nothing.
std::optional<PlacedOutput> WaylandHost::OutputAt(const Rect& bounds) const {
  for (const PlacedOutput& output : placed_) {
    if (bounds.left >= output.bounds.left && bounds.left < output.bounds.right &&
        bounds.top >= output.bounds.top && bounds.top < output.bounds.bottom) {
      return output;
    }
  }
  return std::nullopt;
}

std::unique_ptr<Window> WaylandHost::CreateWindow(const WindowSpec& look, WindowEvents* events) {
  return std::make_unique<WaylandWindow>(*this, look, events);
}

std::unique_ptr<Surface> WaylandHost::CreateSurface(const std::string& name) {
  return std::make_unique<Surface>(name);
}

std::unique_ptr<Timer> WaylandHost::CreateTimer(std::function<void()> onTick) {
  return timers_.Create(std::move(onTick));
}

// Calls are counted, so two hides take two shows to undo: 0, -1, -2, -1, 0. The input hears only
// of the steps between 0 and -1, where the visible state changes.
void WaylandHost::ShowCursor(bool show) {
  const bool wasHidden = CursorHidden();
  cursorCount_ += show ? 1 : -1;
  if (wasHidden != CursorHidden()) input_->ApplyCursor(CursorHidden());
}

void WaylandHost::Report(const std::string& line) {
  std::fprintf(stderr, "pikrim: %s\n", line.c_str());
}

WaylandWindow* WaylandHost::WindowOf(wl_surface* surface) const {
  if (!surface) return nullptr;
  for (WaylandWindow* window : windows_) {
    if (window->Target() == surface) return window;
  }
  return nullptr;
}

void WaylandHost::WindowGone(WaylandWindow* window) { std::erase(windows_, window); }

void WaylandHost::EndIfTerminated() {
  if (TerminationRequested(signalPipe_)) EndProgram();
}

// Follows libwayland's order for reading: announce the read, send what is queued, wait, then read
// or cancel. An announced read must end in one of the two, also on failure.
void WaylandHost::Dispatch(int timeoutMs) {
  // Announcing fails while events are still queued, so those run first; otherwise the wait could
  // sleep on events that are already here.
  while (wl_display_prepare_read(display_) != 0) {
    if (wl_display_dispatch_pending(display_) < 0) ConnectionLost();
  }
  // Requests must go out before the wait, or the compositor could not answer them. EAGAIN only
  // means the socket is full, and the rest goes with a later flush.
  if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
    wl_display_cancel_read(display_);
    ConnectionLost();
  }
  pollfd waited[2] = {{wl_display_get_fd(display_), POLLIN, 0}, {signalPipe_, POLLIN, 0}};
  // Without a signal pipe only the connection is watched. A byte in the pipe merely ends the wait
  // here; EndIfTerminated acts on it at the next PumpEvents.
  const int ready = poll(waited, signalPipe_ >= 0 ? 2 : 1, timeoutMs);
  // Any event counts, not just POLLIN, so that a hang-up reaches the read, fails there and is
  // reported.
  if (ready > 0 && waited[0].revents != 0) {
    if (wl_display_read_events(display_) < 0) ConnectionLost();
  } else {
    wl_display_cancel_read(display_);
  }
  // Reading only queues the events; their listeners run in this call.
  if (wl_display_dispatch_pending(display_) < 0) ConnectionLost();
  OutputsMayHaveChanged();
}

// Never blocks, as the timeout is 0. Timers run after the events, so a tick sees what the
// compositor has just told.
void WaylandHost::PumpEvents() {
  EndIfTerminated();
  Dispatch(0);
  timers_.RunDue(clock_.NowMicros());
}

void WaylandHost::Sleep(int ms) { waits_.Sleep(ms); }

bool WaylandHost::ServeUntil(const std::function<bool()>& done, int ms) {
  return waits_.ServeUntil(done, ms);
}

void WaylandHost::RunUntilNoWindows() {
  ServeUntil([this] { return windows_.empty(); });
}

// An output that came, went or changed leaves a display laid out for the old
// ones: every window's form hears of it, once.
void WaylandHost::OutputsMayHaveChanged() {
  if (changeTold_ || !globals_->OutputsChanged()) return;
  // Set before the windows are told, because a handler that pumps events comes back here through
  // Dispatch.
  changeTold_ = true;
  const std::vector<WaylandWindow*> windows = windows_;
  for (WaylandWindow* window : windows) {
    if (WindowEvents* events = window->Events()) events->OnDisplayChange();
  }
}

void WaylandHost::ConnectionLost() {
  Report(LocaleText("the Wayland compositor closed the connection"));
  EndProgram();
}

// Exiting does not unwind the stack, so a host held in a local variable would never be destroyed:
// the windows are closed here, and the flush sends the requests this left queued. When the program
// is to run again, the old connection is closed first.
void WaylandHost::EndProgram() {
  CloseNewestFirst<WaylandWindow>(windows_, [this](WaylandWindow* window) { WindowGone(window); });
  wl_display_flush(display_);
  RaiseTerminationSignal();
  if (runAgain_) {
    wl_display_disconnect(display_);
    RunProgramAgain(arguments_);
  }
  std::exit(0);
}
