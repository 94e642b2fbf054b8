/*
 * Fills one strip column from the bottom slot up and records each slot's distance from both end
 * rows, so callers can turn the column about either end.
 */
#include "effects/fill/column_strip.h"

#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/shuffle.h"

void StartColumnStrip(DisplayContext& d, ColumnStrip strip) {
  d.EffectStart = false;
  ClearAndCommit(d);
  strip.slot = d.RowCount;
  d.PlacedCount = 0;
  const auto rows = static_cast<std::size_t>(d.RowCount);
  for (auto* array : {&strip.stripY, &strip.fromBottom, &strip.fromTop}) array->assign(rows, 0.0);
  ShuffleCells(d, d.ColCount);
  strip.column = 0;
}

int CollectIntoColumnStrip(DisplayContext& d, ColumnStrip strip) {
  // Callers must set slot back to RowCount after row 0, or this index becomes -1.
  const int r = --strip.slot;
  strip.stripY[r] = StripY(d, r + 1);
  strip.fromBottom[r] = d.settings.CellSize * (d.RowCount - r - 1);
  strip.fromTop[r] = d.settings.CellSize * r;
  StoreIcon(d, 0, strip.stripY[r]);
  return r;
}
