// The argument text of a Windows command line.
#pragma once

#include <string_view>

// The text after the program's name (quoted, or up to the first blank) and the
// blanks that follow it; the rest is returned exactly as it stands.
std::wstring_view ArgumentsOf(std::wstring_view commandLine);
