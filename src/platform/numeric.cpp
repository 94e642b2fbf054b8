#include "platform/numeric.h"

#include <cstdio>

std::string NumberToText(double value) {
  if (value == 0) value = 0;  // no "-0"
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.15G", value);
  std::string text(value < 0 ? "" : " ");
  text += digits;
  return text;
}
