// pikrim: the icon screen saver as a Linux program: an XScreenSaver hack on X11, a client of its
// own on Wayland.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "apps/x11/program_locale.h"
#include "apps/x11/startup_wiring.h"
#include "platform/linux/locale_texts.h"
#include "platform/linux/termination_signals.h"
#include "platform/wayland/idle_watch.h"
#include "platform/wayland/wayland_host.h"
#include "platform/wayland/when_idle.h"
#include "platform/x11/file_settings_store.h"
#include "platform/x11/own_window.h"
#include "platform/x11/x11_color_names.h"
#include "platform/x11/x11_host.h"
#include "startup/saver_options.h"

namespace {

// -save: the given settings into the settings file, nothing shown. A file
// there that cannot be read is left as it is (see FileSettingsStore::Commit).
int SaveSettings(const SaverOptions& options) {
  FileSettingsStore store(SettingsFilePath());
  SaveOptionSettings(options, store);
  const std::string failure = store.Commit();
  if (failure.empty()) return 0;
  std::fprintf(stderr, "pikrim: %s\n", failure.c_str());
  return 1;
}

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

// The display the options ask for, through the host they choose; returns
// only when the host cannot be opened.
int RunDisplay(SaverOptions options, const std::vector<std::string>& commandLine) {
  std::string error;
  const std::unique_ptr<Host> host =
      ChosenHost(options, std::getenv("WAYLAND_DISPLAY")) == SaverHost::Wayland
          ? OpenWaylandDisplay(options, commandLine, error)
          : OpenX11Display(options, commandLine, error);
  if (host) {
    RunPikrim(*host, options);
    host->EndProgram();
  }
  std::fprintf(stderr, "pikrim: %s\n", error.c_str());
  return 1;
}

// -when-idle: on Wayland, the display shown each time the seat has been idle
// that long. X11 has its launchers for it, which run -fullscreen.
int ServeWhenIdleOnWayland(const SaverOptions& options,
                           const std::vector<std::string>& commandLine) {
  if (ChosenHost(options, std::getenv("WAYLAND_DISPLAY")) != SaverHost::Wayland) {
    const std::string fault = LocaleText(
        N_("-when-idle needs Wayland; under X11, xautolock or xss-lock runs pikrim -fullscreen"));
    std::fprintf(stderr, "pikrim: %s\n", fault.c_str());
    return BadCommandLineStatus;
  }
  const int signals = CatchTerminationSignals();
  std::string error;
  const std::unique_ptr<IdleWatch> watch = IdleWatch::Open(options.whenIdleSeconds, signals, error);
  if (!watch) {
    std::fprintf(stderr, "pikrim: %s\n", error.c_str());
    return 1;
  }
  return ServeWhenIdle(*watch, signals, [&] { return RunDisplay(options, commandLine); });
}

}  // namespace

int main(int argc, char** argv) {
  // Screen-sized blocks come and go with every clear. Each is mapped apart and
  // given back when freed, so a freed one never stays resident beside the next
  // (glibc would otherwise raise its mapping threshold to the largest block freed).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  UseTheUsersLocale();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::variant<SaverOptions, int> taken =
      TakeSaverCommandLine(args, std::getenv("XSCREENSAVER_WINDOW"), X11ColorNameLookup(),
                           LocaleTexts(), std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&taken)) return *status;
  SaverOptions options = std::get<SaverOptions>(taken);
  if (options.save) return SaveSettings(options);

  const std::vector<std::string> commandLine(argv, argv + argc);
  if (options.whenIdleSeconds > 0) return ServeWhenIdleOnWayland(options, commandLine);
  return RunDisplay(options, commandLine);
}
