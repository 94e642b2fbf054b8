// Ending a forked child that draws the display, as a saver daemon ends a hack.
#pragma once

#include <sys/types.h>

// Asks `child` to end (SIGTERM) and waits for it; after two seconds it is
// killed. Gives its wait status.
int EndChild(pid_t child);
