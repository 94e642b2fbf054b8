/*
 * Turns 1-based fill and clear numbers into calls of effect procedures, using two constant tables
 * of named steps. Both entry points hand their steps to Play, which records the step's name in the
 * shared DisplayContext and then runs it on that context. A fill call runs one step, while a clear
 * call plays its whole sequence before it returns.
 */
#include "display/effect_table.h"

#include <array>

#include "effects/clear/balloon.h"
#include "effects/clear/corners.h"
#include "effects/clear/fly_out.h"
#include "effects/clear/fold.h"
#include "effects/clear/interlace.h"
#include "effects/clear/ring_dance.h"
#include "effects/clear/vortex_dance.h"
#include "effects/clear/weave.h"
#include "effects/fill/arc_swing.h"
#include "effects/fill/column_cartwheel.h"
#include "effects/fill/column_spin.h"
#include "effects/fill/column_tumble.h"
#include "effects/fill/flock.h"
#include "effects/fill/ring_spiral.h"
#include "effects/fill/spiral_sides.h"
#include "effects/fill/zoom_drop.h"
#include "stage/display_context.h"

namespace {

struct Step {
  const char* name;
  void (*run)(DisplayContext&);
};

// Fill index k runs kFills[k - 1]; clear index j runs the steps of kClears[j - 1] in order.
const std::array<Step, 8> kFills = {{
    {"FillSpiralSides", FillSpiralSides},
    {"FillFlock", FillFlock},
    {"FillArcSwing", FillArcSwing},
    {"FillColumnTumble", FillColumnTumble},
    {"FillColumnSpin", FillColumnSpin},
    {"FillRingSpiral", FillRingSpiral},
    {"FillColumnCartwheel", FillColumnCartwheel},
    {"FillZoomDrop", FillZoomDrop},
}};

// Only the first count entries of steps are filled. A shorter sequence leaves the others with a
// null run pointer, so a loop must stop at count and not at the array's size.
struct Sequence {
  std::array<Step, 3> steps;
  int count;
};

// The lambdas capture nothing, so they convert to the plain function pointer in Step while fixing
// the figure or mode argument.
const std::array<Sequence, 8> kClears = {{
    {{{{"RingDance(1)", [](DisplayContext& d) { RingDance(d, 1); }},
       {"RingDance(2)", [](DisplayContext& d) { RingDance(d, 2); }},
       {"ClearToCorners", ClearToCorners}}},
     3},
    {{{{"RingDance(3)", [](DisplayContext& d) { RingDance(d, 3); }},
       {"RingDance(4)", [](DisplayContext& d) { RingDance(d, 4); }},
       {"ClearFlyOut(3)", [](DisplayContext& d) { ClearFlyOut(d, 3); }}}},
     3},
    {{{{"VortexDance", VortexDance},
       {"ClearFlyOut(2)", [](DisplayContext& d) { ClearFlyOut(d, 2); }}}},
     2},
    {{{{"ClearWeave", ClearWeave}}}, 1},
    {{{{"ClearFold(1)", [](DisplayContext& d) { ClearFold(d, 1); }}}}, 1},
    {{{{"ClearFold(2)", [](DisplayContext& d) { ClearFold(d, 2); }}}}, 1},
    {{{{"ClearInterlace", ClearInterlace}}}, 1},
    {{{{"ClearBalloon", ClearBalloon}}}, 1},
}};

// The name is stored first, so d.effect already identifies the step while it runs.
void Play(DisplayContext& d, const Step& step) {
  d.effect = step.name;
  step.run(d);
}

}  // namespace

void RunFill(DisplayContext& d, int index) {
  // Index 0 or 9 returns here with d.effect unchanged; 8 reads the last entry, kFills[7].
  if (index < 1 || index > 8) return;
  Play(d, kFills[index - 1]);
}

void RunClear(DisplayContext& d, int index) {
  if (index < 1 || index > 8) return;
  const Sequence& sequence = kClears[index - 1];
  for (int i = 0; i < sequence.count; ++i) Play(d, sequence.steps[i]);
}
