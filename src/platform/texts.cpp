/*
 * Expands a text's blanks in one pass from left to right; inserted values are not scanned again,
 * so a "%s" inside a value stays as it is.
 */
#include "platform/texts.h"

#include <cstddef>

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values) {
  const auto value = [&values](std::size_t index) {
    return index < values.size() ? values.begin()[index] : std::string_view();
  };
  std::string filled;
  std::size_t next = 0;  // the value a plain "%s" takes
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("%%")) {
      filled += '%';
      ++i;
    } else if (rest.starts_with("%s")) {
      // Numbered blanks leave next alone: "%2$s %s" with the values a and b gives "b a".
      filled += value(next++);
      ++i;
    } else if (rest.size() >= 4 && rest[0] == '%' && rest[1] >= '1' && rest[1] <= '9' &&
               rest.substr(2, 2) == "$s") {
      filled += value(static_cast<std::size_t>(rest[1] - '1'));
      i += 3;
    } else {
      filled += text[i];
    }
  }
  return filled;
}
