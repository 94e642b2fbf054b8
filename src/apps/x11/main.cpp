// pikrim: the icon screen saver as an X11 program (an XScreenSaver hack).
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "apps/x11/program_locale.h"
#include "apps/x11/startup_wiring.h"
#include "platform/x11/file_settings_store.h"
#include "platform/x11/locale_texts.h"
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
  const SaverOptions& options = std::get<SaverOptions>(taken);
  if (options.save) return SaveSettings(options);

  X11HostOptions hostOptions;
  if (options.window == SaverWindow::Given) hostOptions.embedInto = options.windowId;
  hostOptions.embedIntoRoot = options.window == SaverWindow::Root;
  hostOptions.arguments.assign(argv, argv + argc);
  std::string error;
  const std::unique_ptr<Host> host = OpenX11Host(hostOptions, error);
  if (!host) {
    std::fprintf(stderr, "pikrim: %s\n", error.c_str());
    return 1;
  }
  RunPikrim(*host, options);
  host->EndProgram();
}
