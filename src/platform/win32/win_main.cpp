// The program's entry point.
#include "platform/win32/placeholder_display.h"
#include "platform/win32/win32_host.h"

// Unnamed parameters leave the command line and the initial show state unused here.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  Win32Host host(instance);
  RunPlaceholderDisplay(host);
  host.RunUntilNoWindows();
  host.EndProgram();
}
