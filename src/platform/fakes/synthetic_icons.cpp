#include "platform/fakes/synthetic_icons.h"

#include <algorithm>
#include <cstdint>

namespace {

// Draws an icon over the whole square target, its pattern laid out on 32 x
// 32 points and enlarged with it: a coloured disc-like square with a clear
// corner (so the background shows through, as with a masked icon) and
// `index` marked as a bar pattern along the bottom.
void DrawPattern(Surface& target, Pixel color, int index) {
  const int size = std::min(target.Width(), target.Height());
  for (int ty = 0; ty < size; ++ty) {
    for (int tx = 0; tx < size; ++tx) {
      const int x = tx * 32 / size, y = ty * 32 / size;
      const int dx = x - 16, dy = y - 16;
      const bool inside = dx * dx + dy * dy <= 14 * 14;
      const bool bar = y >= 26 && y < 30 && x >= 2 && x < 30 && ((x - 2) / 4) < (index % 8) + 1 &&
                       (x - 2) % 4 != 3;
      if (bar) {
        target.WritablePixels()[ty * target.Width() + tx] = 0x00FFFFFF;
      } else if (inside) {
        target.WritablePixels()[ty * target.Width() + tx] = color;
      }
    }
  }
}

}  // namespace

Pixel SyntheticIcons::IconColor(const std::string& path, int index) {
  std::uint32_t h = 2166136261u;  // FNV-1a of the path and index
  for (unsigned char c : path) h = (h ^ c) * 16777619u;
  h = (h ^ static_cast<std::uint32_t>(index)) * 16777619u;
  return (h & 0x00FFFFFF) | 0x00404040;
}

int SyntheticIcons::CountIcons(const std::string& path) {
  auto it = counts_.find(path);
  return it == counts_.end() ? 0 : it->second;
}

bool SyntheticIcons::DrawIcon(const std::string& path, int index, Surface& target) {
  if (index < 0 || index >= CountIcons(path)) return false;
  DrawPattern(target, IconColor(path, index), index);
  if (keepDrawn_) drawn_.emplace_back(path, index);
  return true;
}

bool SyntheticIcons::DrawIconFile(const std::string& path, Surface& target) {
  if (CountIcons(path) < 1) return false;
  DrawPattern(target, IconColor(path, 0), 0);
  if (keepDrawn_) drawn_.emplace_back(path, 0);
  return true;
}
