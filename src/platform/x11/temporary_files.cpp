/*
 * Keeps one process-wide list of paths, each held at most once, and unlinks the listed files when
 * asked to or at exit.
 */
#include "platform/x11/temporary_files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The first call, from whichever function, installs the exit handler and makes the list.
std::vector<std::string>& Registered() {
  static std::vector<std::string>* paths = [] {
    std::atexit(RemoveTemporaryFiles);
    return new std::vector<std::string>;  // never destroyed: exit handlers still read it
  }();
  return *paths;
}

}  // namespace

void RegisterTemporaryFile(const std::string& path) {
  std::vector<std::string>& paths = Registered();
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

void ForgetTemporaryFile(const std::string& path) { std::erase(Registered(), path); }

void RemoveTemporaryFiles() {
  for (const std::string& path : Registered()) unlink(path.c_str());
  Registered().clear();
}
