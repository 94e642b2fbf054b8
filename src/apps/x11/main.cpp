// pikrim: the icon screen saver as an X11 program (an XScreenSaver hack).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/x11/stand_in_services.h"
#include "apps/x11/start_options.h"
#include "apps/x11/startup_wiring.h"
#include "platform/x11/x11_host.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const std::optional<StartOptions> options =
      ReadStartOptions(args, std::getenv("XSCREENSAVER_WINDOW"), error);
  if (!options) {
    std::fprintf(stderr, "pikrim: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  X11HostOptions hostOptions;
  hostOptions.embedInto = options->window;
  hostOptions.embedIntoRoot = options->root && !options->window;
  const std::unique_ptr<Host> host = OpenX11Host(hostOptions, error);
  if (!host) {
    std::fprintf(stderr, "pikrim: %s\n", error.c_str());
    return 1;
  }
  StandInServices standIns;
  RunPikrim(*host, standIns.Services());
  host->EndProgram();
}
