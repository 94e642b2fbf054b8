// A stand-in for the program's start-up until the real one exists: shows that
// the host works (full-screen window, raster drawing, timers, the pump, ending).
#pragma once

#include "platform/host.h"

// /s or an empty command line: opens the moving test pattern; any other
// switch: nothing (the program then ends).
void RunPlaceholderDisplay(Host& host);
