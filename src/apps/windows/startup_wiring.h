// The program on Windows: start-up over the registry, the Windows file
// services and the program's windows.
#pragma once

#include "platform/host.h"

// Builds the program's services and runs start-up, then serves events until no
// window is left. Gives the process's exit code.
int RunPikrim(Host& host);
