#include "display/cycle_step.h"

#include "display/effect_table.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/shuffle.h"

namespace {

// The fills keep their icons in Pic_Null and the clears read the snapshot in
// Pic_Copy; neither phase touches the other's buffer, so only one of the two
// holds a screen of pixels at a time. A fill reads only what it stored this
// cycle, or the background around it, so a fresh Pic_Null serves as well as
// the one the last fill left.
void TakeHoldingArea(DisplayContext& d) {
  d.Pic_Copy.Resize(0, 0);
  d.Pic_Null.Resize(d.Pic_Dummy.Width(), d.Pic_Dummy.Height());
}

void TakeSnapshot(DisplayContext& d) {
  d.Pic_Null.Resize(0, 0);
  d.Pic_Copy.CopyFrom(d.Pic_Dummy);
}

void BeginCycle(DisplayContext& d) {
  TakeHoldingArea(d);
  d.CycleStart = false;
  d.EffectStart = true;
  ++d.cycleNumber;
  if (d.EffectSlot == 8) {
    ShuffleEffects(d);
    d.EffectSlot = 0;
  }
  ++d.EffectSlot;
}

}  // namespace

void CycleStep(DisplayContext& d) {
  if (d.CycleStart) BeginCycle(d);
  RunFill(d, d.forcedFill ? d.forcedFill : d.EffectOrder[d.EffectSlot][1]);
  if (d.PlacedCount != d.CellCount) return;
  CommitDisplay(d);
  TakeSnapshot(d);
  RunClear(d, d.forcedClear ? d.forcedClear : d.EffectOrder[d.EffectSlot][2]);
  FillDisplay(d);
  d.CycleStart = true;
}
