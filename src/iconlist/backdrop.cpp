#include "iconlist/backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/screen_scale.h"

namespace {

// A fixed hash of a lattice point to [0, 1).
double LatticeValue(int x, int y, int layer) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                    static_cast<std::uint32_t>(y) * 0xD8163841u ^
                    static_cast<std::uint32_t>(layer) * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return (h >> 8) * (1.0 / 16777216.0);
}

double Smooth(double t) { return t * t * (3 - 2 * t); }

// Value noise on a lattice of `cell`-pixel squares that wraps at the tile's
// edge (cell divides the tile size), so the tile repeats without a seam.
double Noise(int x, int y, int cell, int layer) {
  const int period = StoneTileSize / cell;
  const int cx = x / cell, cy = y / cell;
  const double fx = Smooth(static_cast<double>(x % cell) / cell);
  const double fy = Smooth(static_cast<double>(y % cell) / cell);
  const auto at = [&](int i, int j) { return LatticeValue(i % period, j % period, layer); };
  const double top = at(cx, cy) + (at(cx + 1, cy) - at(cx, cy)) * fx;
  const double bottom = at(cx, cy + 1) + (at(cx + 1, cy + 1) - at(cx, cy + 1)) * fx;
  return top + (bottom - top) * fy;
}

// Light grey with soft mottling, a few thin diagonal veins bent by the same
// noise, fine grain and a sprinkle of dark and light specks.
int StoneGrey(int x, int y) {
  constexpr double kTwoPi = 6.28318530717958;
  const double mottle = 0.45 * Noise(x, y, 25, 1) + 0.3 * Noise(x, y, 10, 2) +
                        0.15 * Noise(x, y, 5, 3) + 0.1 * Noise(x, y, 2, 4);
  const double bend = Noise(x, y, 20, 5) + 0.5 * Noise(x, y, 10, 6);
  const double vein = std::abs(std::sin(kTwoPi * (x + y) / StoneTileSize + 4 * bend));
  const double grain = LatticeValue(x, y, 7);
  double grey = 178 + 40 * mottle + 8 * (grain - 0.5);
  if (vein < 0.08) grey -= 22 * (1 - vein / 0.08);
  if (grain < 0.03) grey -= 24;
  if (grain > 0.98) grey += 14;
  return std::clamp(static_cast<int>(std::lround(grey)), 0, 255);
}

}  // namespace

void MakeStoneTile(Surface& tile, double s) {
  Surface stone;
  stone.Resize(StoneTileSize, StoneTileSize);
  for (int y = 0; y < StoneTileSize; ++y) {
    for (int x = 0; x < StoneTileSize; ++x) {
      const int g = StoneGrey(x, y);
      const int r = std::min(g + 3, 255), b = std::max(g - 4, 0);
      stone.WritablePixels()[y * StoneTileSize + x] = static_cast<Pixel>(r << 16 | g << 8 | b);
    }
  }
  const int edge = std::max(1, ScaledPixels(StoneTileSize, s));
  tile.Resize(edge, edge);
  StretchBlt(tile, 0, 0, edge, edge, stone, 0, 0, StoneTileSize, StoneTileSize, Rop::SRCCOPY);
}

void TileBackdrop(Picture& box, const Surface& tile) {
  const int tileW = tile.Width(), tileH = tile.Height();
  if (tileW <= 0 || tileH <= 0) return;
  const Rect bounds = box.Bounds();
  for (int x = 0;; x += tileW) {
    for (int y = 0;; y += tileH) {
      BitBlt(box.Image(), x, y, tileW, tileH, tile, 0, 0, Rop::SRCCOPY);
      if (y > bounds.Height()) break;
    }
    if (x > bounds.Width()) break;
  }
}
