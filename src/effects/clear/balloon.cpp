#include "effects/clear/balloon.h"

#include <algorithm>

#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"
#include "stage/shuffle.h"

namespace {

constexpr int kGroupSize = 8;
constexpr int kFlattenFrames = 10;

// The cells of the group starting at position i of CellOrder: positions
// i..i+7, as far as they exist.
struct Group {
  int first, last;
};

// The growth factor per frame of the pace SpeedWork; a slower pace gives a smaller factor.
double GrowthFactor(double SpeedWork) { return 1 + (1.1 - SpeedWork / 10) / 2; }

// Every icon of the group from the snapshot, w x h, its top-left corner where
// a gw x gh icon centred on its cell would have it, ORed over the screen.
void DrawGroup(DisplayContext& d, Group group, double gw, double gh, double w, double h) {
  const double size = d.settings.icon_Size;
  for (int i = group.first; i <= group.last; ++i) {
    const int c = d.CellOrder[i];
    DrawOnDisplay(d, d.Pic_Copy, d.CellX[c], d.CellY[c], size, size, d.CellX[c] - (gw - size) / 2,
                  d.CellY[c] - (gh - size) / 2, w, h, Rop::SRCPAINT);
  }
}

// Takes the group's icons out of their cells for good: blanks their squares on
// Display and commits that as the background.
void EmptyCells(DisplayContext& d, Group group) {
  const double size = d.settings.icon_Size;
  for (int i = group.first; i <= group.last; ++i) {
    const int c = d.CellOrder[i];
    FillOnDisplay(d, d.CellX[c], d.CellY[c], d.CellX[c] + size - 1, d.CellY[c] + size - 1);
  }
  CommitDisplay(d);
}

void ClearGroup(DisplayContext& d, Group group, double g) {
  const double size = d.settings.icon_Size;
  double GW = size, GH = size;
  do {
    RestoreDisplay(d);
    EmptyCells(d, group);
    GW *= g;
    GH *= g;
    DrawGroup(d, group, GW, GH, GW, GH);
    EndFrame(d);
    // An icon of no size can never swell past six times it: it shows one growth frame.
  } while (size != 0 && !(GW > 6 * size));
  d.random.Reseed();
  const bool sideways = ChoiceAmong(2, d.random.Draw()) == 0;
  const double step = (sideways ? GW : GH) / kFlattenFrames;
  for (int k = 1; k <= kFlattenFrames; ++k) {
    RestoreDisplay(d);
    if (sideways) {
      DrawGroup(d, group, GW, GH, GW - k * step, GH);
    } else {
      DrawGroup(d, group, GW, GH, GW, GH - k * step);
    }
    EndFrame(d);
  }
}

}  // namespace

void ClearBalloon(DisplayContext& d) {
  // From pace 11 on the factor would not grow and the icons never reach six times their size.
  const double g = GrowthFactor(CappedPace(d));
  ShuffleCells(d, d.CellCount);
  for (int i = 1; i <= d.CellCount; i += kGroupSize) {
    ClearGroup(d, {i, std::min(i + kGroupSize - 1, d.CellCount)}, g);
  }
}
