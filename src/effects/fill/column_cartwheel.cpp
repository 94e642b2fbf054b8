#include "effects/fill/column_cartwheel.h"

#include "effects/fill/column_strip.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"

namespace {

// One of the four ways a column cartwheels: the minutes it turns through,
// the icon it turns about and the column it starts from.
struct WheelMode {
  double firstMinute, minuteStep;  // frame n draws minute firstMinute + n x minuteStep
  bool aboutBottom;                // about the bottom icon (hangs from it midway), else the top
  bool fromFirstColumn;            // starts in the first column and slides right, else the last
};

constexpr WheelMode kModes[4] = {
    {0, 1, true, true},     // clockwise
    {30, -1, false, true},  // counter-clockwise
    {60, -1, true, false},  // counter-clockwise
    {30, 1, false, false},  // clockwise
};

// Frames of the turn; the pivot travels towards the far edge row during the first 30
// and back during the rest.
constexpr int kTurnFrames = 61;
constexpr int kRisingFrames = 30;

ColumnStrip StripOf(ColumnCartwheelState& w) {
  return {w.WheelSlot, w.WheelColumn, w.WheelStripY, w.WheelFromBottom, w.WheelFromTop};
}

void SetUp(DisplayContext& d) {
  ColumnCartwheelState& w = d.effects.columnCartwheel;
  StartColumnStrip(d, StripOf(w));
  w.WheelLift = (d.ScreenH - d.settings.CellSize) / 30;
}

// Draws every row at `minute` about the pivot, ORed over the picture so far;
// h and v are the pivot's travel from its start.
void WheelFrame(DisplayContext& d, const WheelMode& m, double minute, double h, double v) {
  const ColumnCartwheelState& w = d.effects.columnCartwheel;
  const double s = d.settings.icon_Size, k = d.settings.icon_kankaku;
  const double startX = m.fromFirstColumn ? k : d.ScreenW - k - s;
  const double hSign = m.fromFirstColumn ? 1 : -1;
  const double startY = m.aboutBottom ? d.ScreenH - k - s : k;
  const double vSign = m.aboutBottom ? -1 : 1;
  const std::vector<double>& radius = m.aboutBottom ? w.WheelFromBottom : w.WheelFromTop;
  RestoreDisplay(d);
  for (int r = d.RowCount - 1; r >= 0; --r) {
    const Offset o = MinuteOffset(minute, radius[r]);
    DrawIconSquare(d, d.Pic_Null, 0, w.WheelStripY[r], startX + o.x + hSign * h,
                   startY + o.y + vSign * v, Rop::SRCPAINT);
  }
  EndFrame(d);
}

// Sets the whole strip column down opaque in the column at x tx, gaps included.
void PlaceColumn(DisplayContext& d, double tx) {
  RestoreDisplay(d);
  BitBlt(d.Display, RoundHalfEven(tx), 0, RoundHalfEven(d.settings.icon_Size),
         RoundHalfEven(d.ScreenH), d.Pic_Null, 0, 0, Rop::SRCCOPY);
  CommitDisplay(d);
  EndFrame(d);
}

void CartwheelColumn(DisplayContext& d) {
  ColumnCartwheelState& w = d.effects.columnCartwheel;
  const double s = d.settings.icon_Size, k = d.settings.icon_kankaku;
  ++w.WheelColumn;
  const double tx = d.settings.CellSize * (d.CellOrder[w.WheelColumn] - 1) + k;
  d.random.Reseed();
  const WheelMode& m = kModes[ChoiceAmong(4, d.random.Draw())];
  const double hStep = m.fromFirstColumn ? (tx - k) / 60 : (d.ScreenW - k - s - tx) / 60;
  double h = 0, v = 0;
  for (int n = 0; n < kTurnFrames; ++n) {
    WheelFrame(d, m, m.firstMinute + n * m.minuteStep, h, v);
    h += hStep;
    v += n < kRisingFrames ? w.WheelLift : -w.WheelLift;
  }
  PlaceColumn(d, tx);
  w.WheelSlot = d.RowCount;
}

}  // namespace

void FillColumnCartwheel(DisplayContext& d) {
  ColumnCartwheelState& w = d.effects.columnCartwheel;
  if (d.EffectStart) SetUp(d);
  if (CollectIntoColumnStrip(d, StripOf(w)) == 0) CartwheelColumn(d);
  ++d.PlacedCount;
}
