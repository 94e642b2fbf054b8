#include "display/grid.h"

#include <algorithm>

#include "common/screen_scale.h"
#include "platform/numeric.h"
#include "stage/display_context.h"

namespace {

// Columns or rows that fit: the backslash division, none for a cell size
// that rounds to 0 or below.
int CellsThatFit(int screenPixels, double cellSize) {
  if (RoundHalfEven(cellSize) <= 0) return 0;
  return std::max(0, IntDiv(screenPixels, cellSize));
}

}  // namespace

void LayOutGrid(DisplayContext& d, int screenWidth, int screenHeight) {
  const Settings& s = d.settings;
  const double cellSize = s.CellSize;
  d.ColCount = CellsThatFit(screenWidth, cellSize);
  d.RowCount = CellsThatFit(screenHeight, cellSize);
  d.CellCount = d.ColCount * d.RowCount;
  if (d.CellCount == 0) d.ColCount = d.RowCount = 0;

  const auto entries = static_cast<std::size_t>(d.CellCount) + 1;
  d.CellX.assign(entries, 0.0);
  d.CellY.assign(entries, 0.0);
  d.CellOrder.assign(entries, 0);

  int n = 0;
  for (int c = 0; c < d.ColCount; ++c) {
    for (int r = 0; r < d.RowCount; ++r) {
      ++n;
      d.CellX[n] = c * cellSize + s.icon_kankaku;
      d.CellY[n] = r * cellSize + s.icon_kankaku;
    }
  }

  d.ScreenW = d.CellCount ? cellSize * d.ColCount : 0;
  d.ScreenH = d.CellCount ? cellSize * d.RowCount : 0;
  const int w = RoundHalfEven(d.ScreenW), h = RoundHalfEven(d.ScreenH);
  const int icon = IconBufferSize(d.scale);
  d.Pic_Orgn.Resize(icon, icon);
  // Centred; an odd leftover puts the extra pixel on the right and bottom.
  d.displayBox.SetBounds((screenWidth - w) / 2, (screenHeight - h) / 2, w, h);
  // The fill's holding area comes first; the clear's snapshot takes its turn
  // in memory when the grid is full, so two screens are never held for it.
  for (Surface* buffer : {&d.Pic_Dummy, &d.Pic_Null}) buffer->Resize(w, h);
  d.Pic_Copy.Resize(0, 0);
  d.CenterX = d.ScreenW / 2;
  d.CenterY = d.ScreenH / 2;
}
