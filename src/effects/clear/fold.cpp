#include "effects/clear/fold.h"

#include "platform/numeric.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"

namespace {

// The width of a strip at 96 dpi.
constexpr int kStripWAt96 = 12;

// How one clear folds: strip width and fold step in pixels, strips per icon.
struct FoldGeometry {
  int stripW, step, n;
};

// Draws the icon of cell (c, r) cut into strips 0..n, folded by f: towards the
// cell's left edge, or towards the point stripW x n pixels right of it.
void DrawFoldedStrip(DisplayContext& d, const FoldGeometry& fold, int c, int r, int s, int g, int f,
                     bool foldsLeft) {
  const double cell = d.settings.CellSize, size = d.settings.icon_Size;
  const int stripW = fold.stripW, n = fold.n;
  const double x = c * cell + s * (stripW - f) + (foldsLeft ? 0 : n * f);
  const int shrink = IntDiv(foldsLeft ? g * f : s * f, 4);
  DrawOnDisplay(d, d.Pic_Copy, c * cell + stripW * s, r * cell, stripW, size, x, r * cell + shrink,
                stripW - f, size - 2 * shrink, Rop::SRCCOPY);
}

// One fold frame of line L: every strip of every icon of the line. g is the
// height factor of the left-folding strips: n - 1 for strip 0, one less for each next.
void DrawFoldedLine(DisplayContext& d, const FoldGeometry& fold, int mode, int L, int f) {
  int g = fold.n - 1;
  for (int s = 0; s <= fold.n; ++s) {
    if (mode == 1) {
      for (int c = 0; c < d.ColCount; ++c) DrawFoldedStrip(d, fold, c, L, s, g, f, L % 2 == 0);
    } else {
      for (int r = 0; r < d.RowCount; ++r) DrawFoldedStrip(d, fold, L, r, s, g, f, r % 2 == 0);
    }
    --g;
  }
}

// Blanks the finished lines and line L.
void BlankLinesTo(DisplayContext& d, int mode, int L) {
  const double edge = (L + 1) * d.settings.CellSize;
  if (mode == 1) {
    FillOnDisplay(d, 0, 0, d.ScreenW, edge);
  } else {
    FillOnDisplay(d, 0, 0, edge, d.ScreenH);
  }
}

}  // namespace

void ClearFold(DisplayContext& d, int mode) {
  // From pace 12 on the step would be negative and a line would never finish.
  double SpeedWork = IntDiv(10 - CappedPace(d), 2);
  if (SpeedWork == 0) SpeedWork = 1;
  const int stripW = ScaledStep(d, kStripWAt96);
  const FoldGeometry fold{stripW, ScaledStep(d, SpeedWork), IntDiv(d.settings.icon_Size, stripW)};
  const int lines = mode == 1 ? d.RowCount : d.ColCount;
  int L = 0, f = 0;
  ShowSnapshot(d);
  for (;;) {
    BlankLinesTo(d, mode, L);
    f += fold.step;
    if (f >= 1 && f <= fold.stripW) {
      DrawFoldedLine(d, fold, mode, L, f);
    } else {
      ++L;
      f = 0;
      if (L == lines) return;
    }
    EndFrame(d);
  }
}
