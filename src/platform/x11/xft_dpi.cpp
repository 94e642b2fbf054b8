#include "platform/x11/xft_dpi.h"

#include <cmath>
#include <cstdlib>

int DpiOfXftResource(const char* value) {
  constexpr int kUnscaled = 96;
  if (!value) return kUnscaled;
  char* end = nullptr;
  const double dpi = std::strtod(value, &end);
  if (end == value || !std::isfinite(dpi)) return kUnscaled;
  // Beyond these no screen is made, and the layouts would not fit.
  if (dpi < 24 || dpi > 960) return kUnscaled;
  return static_cast<int>(std::lround(dpi));
}
