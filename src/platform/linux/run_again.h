// Runs the program anew in this process, with the same arguments: a host
// whose window changed size lays the display out afresh this way.
#pragma once

#include <string>
#include <vector>

// The program's own file is run by its name, which the process keeps (ps,
// pgrep); /proc/self/exe serves when that file has gone (replaced by an
// upgrade). When neither runs, the reason goes to standard error and the
// process ends with status 1.
[[noreturn]] void RunProgramAgain(std::vector<std::string> arguments);
