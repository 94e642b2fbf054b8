// X11 colour names through the X server's colour database, the names
// XScreenSaver's own colour options take.
#pragma once

#include "platform/color_names.h"

// A lookup on the display that DISPLAY names, opened at the first lookup and
// closed when the last copy of the lookup goes; NoDatabase when it cannot be
// opened.
ColorNameLookup X11ColorNameLookup();
