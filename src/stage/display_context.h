// Everything the display's effects share while the display is open: the grid,
// the per-cell arrays, the surfaces, the cycle values and each effect's own
// state. One instance, owned by the display form. The system's own values keep
// the names it gives them (ColCount, Pic_Orgn); the program's own are in lower
// camel case.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/settings.h"
#include "platform/host.h"
#include "platform/random.h"
#include "platform/raster/surface.h"
#include "stage/effect_states.h"
#include "stage/frame_record.h"
#include "stage/shuffle_scratch.h"

struct DisplayContext {
  DisplayContext(Host& host, Random& random, Settings& settings, Picture& displayBox, Surface& orgn,
                 Surface& dummy, Surface& copy, Surface& null)
      : host(host),
        random(random),
        settings(settings),
        displayBox(displayBox),
        Display(displayBox.Image()),
        Pic_Orgn(orgn),
        Pic_Dummy(dummy),
        Pic_Copy(copy),
        Pic_Null(null) {}

  Host& host;
  Random& random;
  Settings& settings;
  Picture& displayBox;

  // The grid (laid out by the display's load).
  int ColCount = 0, RowCount = 0, CellCount = 0;
  double ScreenW = 0, ScreenH = 0, CenterX = 0, CenterY = 0;
  // Per-cell arrays, entries 0..CellCount; cells use 1..CellCount.
  std::vector<double> CellX, CellY;
  // The random order of the cells that the fill or clear drawing now shuffled (ShuffleCells).
  std::vector<int> CellOrder;
  // The screen's scale s (its dpi / 96), taken at the load: the icon layout
  // is scaled by it, and so is every other length an effect draws.
  double scale = 1;

  Surface& Display;
  Surface& Pic_Orgn;
  Surface& Pic_Dummy;
  Surface& Pic_Copy;
  Surface& Pic_Null;

  // The cycle.
  bool CycleStart = true;
  bool EffectStart = false;
  int PlacedCount = 0;
  std::array<std::array<int, 3>, 9> EffectOrder{};  // [slot 1..8][1 fill, 2 clear]
  int EffectSlot = 8;
  int cycleNumber = 0;  // cycles begun since the display opened, from 1
  std::string effect;   // the fill or clear procedure drawing now, for the frame trace
  int forcedFill = 0, forcedClear = 0;  // developer tools: play this pair every cycle
  FrameRecord* frameRecord = nullptr;   // developer tool: every frame presented, for a replay

  ShuffleScratch shuffle;
  EffectStates effects;
};
