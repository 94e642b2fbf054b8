#include "effects/fill/column_tumble.h"

#include "effects/fill/column_strip.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "stage/display_context.h"
#include "stage/effect_steps.h"

namespace {

// One quarter turn of the bar: its minutes, its pivot and the radius of
// every strip row about the pivot.
struct QuarterTurn {
  double fromMinute, toMinute;
  double pivotX, pivotY;
  const std::vector<double>* radius;
};

// The two quarter turns of a corner; the second one's pivot x is the slide
// base B, to which TumbleSlide is added.
struct CornerTurns {
  QuarterTurn first, second;
};

CornerTurns TurnsOfCorner(const DisplayContext& d, int corner) {
  const ColumnTumbleState& t = d.effects.columnTumble;
  const double s = d.settings.icon_Size;
  const double L = d.settings.icon_kankaku + s / 2;
  const double W = d.ScreenW, H = d.ScreenH;
  const auto* fromBottom = &t.TumbleFromBottom;
  const auto* fromTop = &t.TumbleFromTop;
  switch (corner) {
    case 0:  // on the bottom-left corner, falls to the right
      return {{0, 15, L, H - L, fromBottom}, {45, 60, H - L, H - L, fromTop}};
    case 1:  // hanging from the top-left corner, swings up to the right
      return {{30, 15, L, L, fromTop}, {45, 30, H - L, L, fromBottom}};
    case 2:  // on the bottom-right corner, falls to the left
      return {{60, 45, W - L, H - L, fromBottom}, {15, 0, W - H + s / 2, H - L, fromTop}};
    default:  // 3: hanging from the top-right corner, swings up to the left
      return {{30, 45, W - L, L, fromTop}, {15, 30, W - H + s / 2, L, fromBottom}};
  }
}

ColumnStrip StripOf(ColumnTumbleState& t) {
  return {t.TumbleSlot, t.TumbleColumn, t.TumbleStripY, t.TumbleFromBottom, t.TumbleFromTop};
}

void SetUp(DisplayContext& d) {
  ColumnTumbleState& t = d.effects.columnTumble;
  StartColumnStrip(d, StripOf(t));
  t.SpeedWork2 = MinuteStep(d);
}

// Draws the bar with every strip row at `minute` about the pivot, ORed over
// the picture so far.
void TumbleFrame(DisplayContext& d, double minute, double px, double py,
                 const std::vector<double>& radius) {
  const ColumnTumbleState& t = d.effects.columnTumble;
  const double half = d.settings.icon_Size / 2;
  RestoreDisplay(d);
  for (int r = 0; r < d.RowCount; ++r) {
    const Offset o = MinuteOffset(minute, radius[r]);
    DrawIconSquare(d, d.Pic_Null, 0, t.TumbleStripY[r], px + o.x - half, py + o.y - half,
                   Rop::SRCPAINT);
  }
  EndFrame(d);
}

// Turns about a fixed pivot by SpeedWork2 minutes a frame, drawing every
// minute that has not passed the last one. The minute accumulates in double
// precision, which gives every corner the same number of frames.
void FirstQuarter(DisplayContext& d, const QuarterTurn& q) {
  const double turn = d.effects.columnTumble.SpeedWork2;
  const double step = q.toMinute > q.fromMinute ? turn : -turn;
  for (double m = q.fromMinute; step > 0 ? m <= q.toMinute : m >= q.toMinute; m += step) {
    TumbleFrame(d, m, q.pivotX, q.pivotY, *q.radius);
  }
}

// Turns in whole minutes (16 frames) while the pivot slides from the slide
// base to the centre of the target column's icons.
void SecondQuarter(DisplayContext& d, const QuarterTurn& q) {
  ColumnTumbleState& t = d.effects.columnTumble;
  const double step = q.toMinute > q.fromMinute ? 1 : -1;
  t.TumbleSlideStep = ((t.TumbleTargetX + d.settings.icon_Size / 2) - q.pivotX) / 16;
  t.TumbleSlide = 0;
  for (int j = 0; j < 16; ++j) {
    t.TumbleSlide += t.TumbleSlideStep;
    TumbleFrame(d, q.fromMinute + j * step, q.pivotX + t.TumbleSlide, q.pivotY, *q.radius);
  }
}

// Sets the column down opaque in its cells, upside down against the strip.
void PlaceColumn(DisplayContext& d) {
  ColumnTumbleState& t = d.effects.columnTumble;
  RestoreDisplay(d);
  for (int r = 0; r < d.RowCount; ++r) {
    DrawIconSquare(d, d.Pic_Null, 0, t.TumbleStripY[r], t.TumbleTargetX,
                   t.TumbleStripY[d.RowCount - 1 - r], Rop::SRCCOPY);
  }
  CommitDisplay(d);
  EndFrame(d);
  t.TumbleSlot = d.RowCount;
}

void TumbleColumn(DisplayContext& d) {
  ColumnTumbleState& t = d.effects.columnTumble;
  d.random.Reseed();
  t.TumbleCorner = ChoiceAmong(4, d.random.Draw());
  const CornerTurns turns = TurnsOfCorner(d, t.TumbleCorner);
  FirstQuarter(d, turns.first);
  ++t.TumbleColumn;
  t.TumbleTargetX = RoundHalfEven(d.settings.CellSize * (d.CellOrder[t.TumbleColumn] - 1) +
                                  d.settings.icon_kankaku);
  SecondQuarter(d, turns.second);
  PlaceColumn(d);
}

}  // namespace

void FillColumnTumble(DisplayContext& d) {
  ColumnTumbleState& t = d.effects.columnTumble;
  if (d.EffectStart) SetUp(d);
  CollectIntoColumnStrip(d, StripOf(t));
  if (t.TumbleSlot == 0) TumbleColumn(d);
  ++d.PlacedCount;
}
