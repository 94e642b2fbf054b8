// The two forms a path comes in: a POSIX path starts with "/" and puts "/"
// between names; every other path is in the Windows form, "\" between names.
#pragma once

#include <string>
#include <string_view>

// The separator between names in the path's form.
char SeparatorOf(std::string_view path);

// The folder's path and the name with exactly one separator between them.
std::string JoinPath(std::string_view folder, std::string_view name);
