#include "display/cycle_step.h"

#include "display/effect_table.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/shuffle.h"

namespace {

void BeginCycle(DisplayContext& d) {
  d.CycleStart = false;
  d.EffectStart = true;
  ++d.CycleNumber;
  if (d.EffectSlot == 8) {
    ShuffleEffects(d);
    d.EffectSlot = 0;
  }
  ++d.EffectSlot;
}

}  // namespace

void CycleStep(DisplayContext& d) {
  if (d.CycleStart) BeginCycle(d);
  RunFill(d, d.ForcedFill ? d.ForcedFill : d.EffectOrder[d.EffectSlot][1]);
  if (d.PlacedCount != d.CellCount) return;
  CommitDisplay(d);
  d.Pic_Copy.CopyFrom(d.Pic_Dummy);
  RunClear(d, d.ForcedClear ? d.ForcedClear : d.EffectOrder[d.EffectSlot][2]);
  FillDisplay(d);
  d.CycleStart = true;
}
