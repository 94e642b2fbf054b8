// Names in the settings store (applications, sections, keys) are matched
// without regard to ASCII case, as the registry matches them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

inline char FoldedStoreChar(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool SameStoreName(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](char x, char y) { return FoldedStoreChar(x) == FoldedStoreChar(y); });
}

// The name in ASCII lower case: two names are the same exactly when these are equal.
inline std::string FoldedStoreName(std::string_view name) {
  std::string folded(name);
  std::ranges::transform(folded, folded.begin(), FoldedStoreChar);
  return folded;
}
