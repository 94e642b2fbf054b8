// SIGTERM and SIGINT, as the screen-saver daemon and a terminal end a program:
// the handler writes to a pipe that the event pump waits on, so the end runs
// on the one thread, in the pump, at once.
#pragma once

// Installs the handlers; gives the pipe's reading end (-1 when none could be made).
int CatchTerminationSignals();
// Whether a termination signal arrived (reads the pipe empty).
bool TerminationRequested(int readEnd);
