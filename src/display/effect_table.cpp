#include "display/effect_table.h"

#include <array>

#include "display/display_context.h"
#include "effects/clear/weave.h"
#include "effects/fill/zoom_drop.h"

namespace {

struct Step {
  const char* name;
  void (*run)(DisplayContext&);
};

// Until every effect exists, the missing ones are played by zoom drop and weave.
const std::array<Step, 8> kFills = {{
    {"FillZoomDrop", FillZoomDrop},
    {"FillZoomDrop", FillZoomDrop},
    {"FillZoomDrop", FillZoomDrop},
    {"FillZoomDrop", FillZoomDrop},
    {"FillZoomDrop", FillZoomDrop},
    {"FillZoomDrop", FillZoomDrop},
    {"FillZoomDrop", FillZoomDrop},
    {"FillZoomDrop", FillZoomDrop},
}};

struct Sequence {
  std::array<Step, 3> steps;
  int count;
};

const std::array<Sequence, 8> kClears = {{
    {{{{"ClearWeave", ClearWeave}}}, 1},
    {{{{"ClearWeave", ClearWeave}}}, 1},
    {{{{"ClearWeave", ClearWeave}}}, 1},
    {{{{"ClearWeave", ClearWeave}}}, 1},
    {{{{"ClearWeave", ClearWeave}}}, 1},
    {{{{"ClearWeave", ClearWeave}}}, 1},
    {{{{"ClearWeave", ClearWeave}}}, 1},
    {{{{"ClearWeave", ClearWeave}}}, 1},
}};

void Play(DisplayContext& d, const Step& step) {
  d.effect = step.name;
  step.run(d);
}

}  // namespace

void RunFill(DisplayContext& d, int index) {
  if (index < 1 || index > 8) return;
  Play(d, kFills[index - 1]);
}

void RunClear(DisplayContext& d, int index) {
  if (index < 1 || index > 8) return;
  const Sequence& sequence = kClears[index - 1];
  for (int i = 0; i < sequence.count; ++i) Play(d, sequence.steps[i]);
}
