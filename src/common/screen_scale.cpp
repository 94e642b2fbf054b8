#include "common/screen_scale.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/numeric.h"

namespace {

constexpr int kIconEdgeAt96 = 32;

}  // namespace

double ScreenScale(int dpi) { return dpi > 0 ? dpi / 96.0 : 1.0; }

int ScaledPixels(double pixelsAt96, double s) { return RoundHalfEven(pixelsAt96 * s); }

int IconBufferSize(double s) { return ScaledPixels(kIconEdgeAt96, s); }

void ScaleIconLayout(Settings& settings, double s) {
  if (s == 1) return;  // at 100 % the layout stays exactly as loaded
  settings.icon_Size = RoundHalfEvenValue(settings.icon_Size * s) + 0.0;
  // A margin too large for 16 bits lays out no cell either way.
  const double kankaku = RoundHalfEvenValue(settings.icon_kankaku * s);
  settings.icon_kankaku = static_cast<std::int16_t>(std::clamp<double>(
      kankaku, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
  settings.CellSize = settings.icon_Size + 2.0 * settings.icon_kankaku;
}
