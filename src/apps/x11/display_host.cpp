#include "apps/x11/display_host.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/linux/locale_texts.h"
#include "platform/wayland/wayland_host.h"
#include "platform/x11/own_window.h"
#include "platform/x11/x11_host.h"

namespace {

// -window: this process keeps an ordinary window and a forked child draws the
// display into it, run as pikrim -own-window-id would run it; returns in the
// child only. The child runs again with that option when the window's size changes.
void DrawInOwnWindow(SaverOptions& options, X11HostOptions& hostOptions) {
  if (!options.geometry.empty() && !OwnWindow::GeometryParses(options.geometry)) {
    const std::string fault =
        FillIn(LocaleText(N_("-geometry \"%s\": give WIDTHxHEIGHT+X+Y, or a part of it")),
               {options.geometry});
    std::fprintf(stderr, "pikrim: %s\n", fault.c_str());
    std::exit(BadCommandLineStatus);
  }
  std::string error;
  const std::unique_ptr<OwnWindow> window =
      // TRANSLATORS: the title of the ordinary window the program opens when run on its own.
      OwnWindow::Open(options.display, options.geometry, LocaleText(N_("Pikrim")), error);
  if (!window) {
    std::fprintf(stderr, "pikrim: %s\n", error.c_str());
    std::exit(1);
  }
  const pid_t child = fork();
  if (child < 0) {
    const std::string fault = LocaleText(N_("cannot start the display"));
    std::perror(("pikrim: " + fault).c_str());
    std::exit(1);
  }
  if (child > 0) window->ServeFor(child);
  window->LeaveToParent();
  options.window = SaverWindow::Given;
  options.windowId = static_cast<std::uint32_t>(window->Id());
  options.ownWindowGiven = true;
  hostOptions.arguments.push_back("-own-window-id");
  hostOptions.arguments.push_back(std::to_string(window->Id()));
}

// The Wayland host: over every output, or in an ordinary window.
std::unique_ptr<Host> OpenWaylandDisplay(const SaverOptions& options,
                                         const std::vector<std::string>& commandLine,
                                         std::string& error) {
  if (options.fps) {
    std::fprintf(stderr, "pikrim: %s\n",
                 LocaleText(N_("-fps: the figures are shown on X11 only")).c_str());
  }
  WaylandHostOptions hostOptions;
  hostOptions.output = options.output;
  hostOptions.window = options.window == SaverWindow::Window;
  hostOptions.arguments = commandLine;
  return OpenWaylandHost(hostOptions, error);
}

// The X11 host: in the window a saver daemon gives, the root window, full
// screen, or the ordinary window this process keeps for a forked child.
std::unique_ptr<Host> OpenX11Display(SaverOptions& options,
                                     const std::vector<std::string>& commandLine,
                                     std::string& error) {
  X11HostOptions hostOptions;
  hostOptions.display = options.display;
  hostOptions.sync = options.sync;
  hostOptions.showFrameRate = options.fps;
  hostOptions.arguments = commandLine;
  if (options.window == SaverWindow::Window) DrawInOwnWindow(options, hostOptions);
  if (options.window == SaverWindow::Given) hostOptions.embedInto = options.windowId;
  hostOptions.embedIntoRoot = options.window == SaverWindow::Root;
  return OpenX11Host(hostOptions, error);
}

}  // namespace

std::unique_ptr<Host> OpenDisplayHost(SaverOptions& options,
                                      const std::vector<std::string>& commandLine,
                                      std::string& error) {
  return ChosenHost(options, std::getenv("WAYLAND_DISPLAY")) == SaverHost::Wayland
             ? OpenWaylandDisplay(options, commandLine, error)
             : OpenX11Display(options, commandLine, error);
}
