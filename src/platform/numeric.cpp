/*
 * Turns a number into text of at most 15 significant digits.
 */
#include "platform/numeric.h"

#include <cstdio>

std::string NumberToText(double value) {
  if (value == 0) value = 0;  // no "-0"
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.15G", value);
  std::string text(value < 0 ? "" : " ");
  text += digits;
  const std::size_t units = text.find_first_not_of(" -");
  // Zero itself, " 0", has no point and stays whole.
  if (text.compare(units, 2, "0.") == 0) text.erase(units, 1);
  return text;
}
