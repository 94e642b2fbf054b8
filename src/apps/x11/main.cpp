// pikrim: the icon screen saver as a Linux program: an XScreenSaver hack on X11, a client of its
// own on Wayland.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "apps/x11/display_host.h"
#include "apps/x11/program_locale.h"
#include "apps/x11/startup_wiring.h"
#include "platform/linux/cache_size.h"
#include "platform/linux/locale_texts.h"
#include "platform/linux/termination_signals.h"
#include "platform/raster/frame_cache.h"
#include "platform/wayland/idle_watch.h"
#include "platform/wayland/when_idle.h"
#include "platform/x11/file_settings_store.h"
#include "platform/x11/x11_color_names.h"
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

// The display the options ask for, through the host they choose; returns
// only when the host cannot be opened.
int RunDisplay(SaverOptions options, const std::vector<std::string>& commandLine) {
  std::string error;
  const std::unique_ptr<Host> host = OpenDisplayHost(options, commandLine, error);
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
  raster::KnowLastLevelCache(LastLevelCacheBytes());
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
