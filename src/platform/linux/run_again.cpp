/*
 * Passes the arguments to exec as a null-ended pointer array; exec returns only on failure, so
 * each step after it is the fallback.
 */
#include "platform/linux/run_again.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/linux/locale_texts.h"

void RunProgramAgain(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  char self[PATH_MAX];
  // readlink writes no NUL, so one byte stays free for it.
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length > 0) {
    self[length] = '\0';
    execv(self, argv.data());
  }
  execv("/proc/self/exe", argv.data());
  // Taken first, since the calls below may change errno.
  const std::string why = std::strerror(errno);
  const std::string line =
      FillIn(LocaleText("cannot start again at the window's new size: %s"), {why});
  std::fprintf(stderr, "pikrim: %s\n", line.c_str());
  std::exit(1);
}
