// Names in the settings store (applications, sections, keys) are matched
// without regard to ASCII case, as the registry matches them.
#pragma once

#include <algorithm>
#include <string_view>

inline bool SameStoreName(std::string_view a, std::string_view b) {
  const auto fold = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::ranges::equal(a, b, [&](char x, char y) { return fold(x) == fold(y); });
}
