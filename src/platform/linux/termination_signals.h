// SIGTERM, SIGINT, SIGHUP and SIGPIPE, as the screen-saver daemon, a terminal
// or a broken pipe end a program: the handler writes to a pipe that the event
// pump waits on, so the end runs on the one thread, in the pump, at once.
// After the clean-up the program ends by the same signal, as other hacks do.
#pragma once

// Installs the handlers; gives the pipe's reading end (-1 when none could be made).
int CatchTerminationSignals();
// Whether a termination signal arrived (reads the pipe empty).
bool TerminationRequested(int readEnd);
// Whether a termination signal has arrived, without touching the pipe: long
// work outside the pump (a decode) looks at it to give up early.
bool TerminationPending();
// Gives every termination signal its default action again, as a forked
// child's work needs: a signal for it must end it, not wake the parent.
void ResetTerminationSignals();
// Blocks the termination signals, or unblocks them. Held across a fork, none
// reaches the child before it has reset them, which would wake the parent.
void HoldTerminationSignals(bool held);
// Ends the process by the termination signal that arrived, its handler reset
// to the default; returns when none arrived.
void RaiseTerminationSignal();
