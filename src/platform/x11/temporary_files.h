// Files the program writes before moving them into place. Whatever ends the
// program, a clean-up that runs (its end, exit() from a lost X connection, a
// termination signal's end) deletes those still registered, so none is left
// beside the file it was to replace.
#pragma once

#include <string>

void RegisterTemporaryFile(const std::string& path);
// The file was moved into place or deleted.
void ForgetTemporaryFile(const std::string& path);
// Deletes every registered file (also run at exit).
void RemoveTemporaryFiles();
