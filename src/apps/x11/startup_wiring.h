// The program on X11: start-up over the settings file with the command
// line's settings over it, the desktop's icon folders and gdk-pixbuf, with
// the display on the X11 host.
#pragma once

#include "platform/host.h"
#include "startup/saver_options.h"

// Runs start-up in run mode (after a new scan with -scan), then serves events
// until no window is left.
void RunPikrim(Host& host, const SaverOptions& options);
