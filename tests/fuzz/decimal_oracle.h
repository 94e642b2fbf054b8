// A second, plain reading of decimal numbers, for checking the program's own
// number readers against: a hand-written grammar walk and the C library's strtod.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace decimal_oracle {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline std::size_t DigitsFrom(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

// Length of the longest start of text that is a decimal number:
// [sign] (digits [. [digits]] | . digits) [(e|E) [sign] digits]; 0 when none.
inline std::size_t NumberPrefixLength(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t whole = DigitsFrom(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = DigitsFrom(text, at + 1);
    if (whole == 0 && fraction == 0) return 0;
    at += 1 + fraction;
  }
  if (whole == 0 && fraction == 0) return 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t digits = DigitsFrom(text, exponent);
    if (digits > 0) at = exponent + digits;
  }
  return at;
}

// The value of a decimal number text (as NumberPrefixLength accepts it):
// empty when its magnitude is beyond the largest double; a number too small
// for a double gives what strtod rounds it to (0 or the smallest doubles).
inline std::optional<double> ValueOf(std::string_view number) {
  const std::string text(number);
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value + 0.0;
}

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view TrimBlanksAndTabs(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

inline std::string WithoutBlanksAndTabs(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (!IsBlank(c)) kept += c;
  }
  return kept;
}

// What a stored text should read as: the whole text, blanks and tabs around
// it aside, must be one number.
inline std::optional<double> StoredNumber(std::string_view text) {
  const std::string_view core = TrimBlanksAndTabs(text);
  if (core.empty() || NumberPrefixLength(core) != core.size()) return std::nullopt;
  return ValueOf(core);
}

// What a command line's number should read as: blanks and tabs do not count
// wherever they stand; the number is as long as the grammar goes; none is 0.
inline std::optional<double> LeadingNumber(std::string_view text) {
  const std::string kept = WithoutBlanksAndTabs(text);
  const std::size_t length = NumberPrefixLength(kept);
  if (length == 0) return 0.0;
  return ValueOf(std::string_view(kept).substr(0, length));
}

}  // namespace decimal_oracle
