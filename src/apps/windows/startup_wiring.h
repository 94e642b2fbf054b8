// The program on Windows: start-up over the registry, the Windows file
// services and the program's windows.
#pragma once

#include "common/start_request.h"
#include "platform/host.h"

// Builds the program's services and runs start-up as `start` asks, then serves
// events until no window is left.
void RunPikrim(Host& host, const StartRequest& start);
