// The caption animation with which the scan window and the settings dialog
// open out of a point of the screen and close back into it.
#pragma once

#include <cstdint>

#include "platform/host.h"

// From the empty rectangle at (x, y) to the window's rectangle on the screen.
void ZoomOpen(Host& host, Window& window, std::int16_t x, std::int16_t y);

// From the window's rectangle back to the empty rectangle at (x, y).
void ZoomClose(Host& host, Window& window, std::int16_t x, std::int16_t y);
