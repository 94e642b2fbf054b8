/*
 * Skips the program's name and the blanks after it; the result is a view into the caller's text,
 * which must outlive it.
 */
#include "platform/win32/command_line.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

}  // namespace

std::wstring_view ArgumentsOf(std::wstring_view commandLine) {
  std::size_t i = 0;
  if (!commandLine.empty() && commandLine[0] == L'"') {
    const std::size_t closing = commandLine.find(L'"', 1);
    // Without a closing quote the whole text counts as the name and the arguments are empty.
    i = closing == std::wstring_view::npos ? commandLine.size() : closing + 1;
  } else {
    while (i < commandLine.size() && !IsBlank(commandLine[i])) ++i;
  }
  while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
  return commandLine.substr(i);
}
