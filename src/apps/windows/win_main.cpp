// The program's entry point: the start request from the command line, as
// Windows starts a screen saver.
#include "apps/windows/startup_wiring.h"
#include "common/command_switch.h"
#include "platform/raster/frame_cache.h"
#include "platform/win32/cache_size.h"
#include "platform/win32/command_line.h"
#include "platform/win32/utf.h"
#include "platform/win32/win32_host.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  raster::KnowLastLevelCache(LastLevelCacheBytes());
  Win32Host host(instance);
  RunPikrim(host, StartRequestOf(Utf8FromWide(ArgumentsOf(GetCommandLineW()))));
  host.EndProgram();
}
