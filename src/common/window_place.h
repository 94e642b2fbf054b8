// Where the scan window and the settings dialog stand on the screen.
#pragma once

#include "platform/host.h"

// Gives the window a client area of exactly `box`'s size and centres its frame on the screen.
void FitAndCentre(const Host& host, Window& window, const Rect& box);
