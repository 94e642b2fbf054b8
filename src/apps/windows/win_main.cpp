// The program's entry point.
#include "apps/windows/startup_wiring.h"
#include "platform/win32/win32_host.h"

// Runs the program on a Win32 host and passes its exit code to EndProgram.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  Win32Host host(instance);
  host.EndProgram(RunPikrim(host));
}
