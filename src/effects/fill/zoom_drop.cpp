/*
 * Gathers icons into groups of RowCount and animates a group once it is complete. A call of
 * FillZoomDrop stores one icon, and the call that fills the last slot runs FlyGroup, which plays
 * the whole shrink before it returns. SetUp must come first, since later groups reuse its cell
 * order and start size.
 */
#include "effects/fill/zoom_drop.h"

#include "platform/numeric.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/shuffle.h"

namespace {

// The growth factor per frame; a slower pace gives a smaller factor.
double GrowthFactor(const ZoomDropState& z) { return 1 + (1.1 - z.SpeedWork / 10) / 2; }

void SetUp(DisplayContext& d) {
  ZoomDropState& z = d.effects.zoomDrop;
  const double iconSize = d.settings.icon_Size;
  d.EffectStart = false;
  // From pace 11 on the factor would not grow, and the start size never be reached.
  z.SpeedWork = CappedPace(d);
  ClearAndCommit(d);
  ShuffleCells(d, d.ColCount * d.RowCount);
  d.PlacedCount = 0;
  z.ZoomCount = 0;
  z.ZoomStripY.assign(static_cast<std::size_t>(d.RowCount) + 1, 0.0);
  z.ZoomW = z.ZoomH = iconSize;
  // Stops at the first size of at least six icons: with a factor of 1.05 that takes 37 steps and
  // gives about 6.08.
  while (z.ZoomW < 6 * iconSize) {
    z.ZoomW = GrowthFactor(z) * z.ZoomW;
    z.ZoomH = GrowthFactor(z) * z.ZoomH;
  }
  z.ZoomStartW = z.ZoomW;
  z.ZoomStartH = z.ZoomH;
}

// The cell of slot s of the group just completed.
int GroupCell(const DisplayContext& d, int s) {
  // Slots and CellOrder are both used from 1: with RowCount 5 and PlacedCount 10, slots 1 to 5
  // give entries 6 to 10.
  return d.CellOrder[d.PlacedCount - d.RowCount + s];
}

void FlyGroup(DisplayContext& d) {
  ZoomDropState& z = d.effects.zoomDrop;
  const double iconSize = d.settings.icon_Size;
  z.ZoomW = z.ZoomStartW;
  z.ZoomH = z.ZoomStartH;
  for (;;) {
    RestoreDisplay(d);
    // Tested after the restore, so the last enlarged frame is gone before the icons are painted at
    // their final size.
    if (!(z.ZoomW > iconSize)) break;
    for (int s = 1; s <= d.RowCount; ++s) {
      const int c = GroupCell(d, s);
      DrawOnDisplay(d, d.Pic_Null, 0, z.ZoomStripY[s], iconSize, iconSize,
                    d.CellX[c] - (z.ZoomW - iconSize) / 2, d.CellY[c] - (z.ZoomH - iconSize) / 2,
                    z.ZoomW, z.ZoomH, Rop::SRCPAINT);
    }
    EndFrame(d);
    z.ZoomW = z.ZoomW / GrowthFactor(z);
    z.ZoomH = z.ZoomH / GrowthFactor(z);
  }
  for (int s = 1; s <= d.RowCount; ++s) {
    const int c = GroupCell(d, s);
    DrawIconSquare(d, d.Pic_Null, 0, z.ZoomStripY[s], d.CellX[c], d.CellY[c], Rop::SRCPAINT);
  }
  EndFrame(d);
  CommitDisplay(d);
  z.ZoomCount = 0;
}

}  // namespace

void FillZoomDrop(DisplayContext& d) {
  ZoomDropState& z = d.effects.zoomDrop;
  if (d.EffectStart) SetUp(d);
  ++d.PlacedCount;
  const int k = ++z.ZoomCount;
  z.ZoomStripY[k] = StripY(d, k);
  StoreIcon(d, 0, z.ZoomStripY[k]);
  if (k == d.RowCount) FlyGroup(d);
}
