/*
 * Draws and paces the pieces that effects build their frames from. Pic_Dummy holds the committed
 * picture: a typical frame copies it to Display, draws the moving icons over it and finishes in
 * EndFrame, while CommitDisplay makes the present Display the base of later frames. Icons in
 * flight are read from Pic_Null, so StoreIcon must have put them there first. Flight positions
 * stay in double and are rounded only when drawn, so fractions of a step add up instead of getting
 * lost.
 */
#include "stage/effect_steps.h"

#include <algorithm>
#include <cmath>

#include "common/screen_scale.h"
#include "platform/numeric.h"
#include "platform/raster/rects_to_present.h"
#include "stage/display_context.h"
#include "stage/snapshot_hold.h"

void RestoreDisplay(DisplayContext& d) {
  BitBlt(d.Display, 0, 0, RoundHalfEven(d.ScreenW), RoundHalfEven(d.ScreenH), d.Pic_Dummy, 0, 0,
         Rop::SRCCOPY);
}

void CommitDisplay(DisplayContext& d) {
  BitBlt(d.Pic_Dummy, 0, 0, RoundHalfEven(d.ScreenW), RoundHalfEven(d.ScreenH), d.Display, 0, 0,
         Rop::SRCCOPY);
}

void FillDisplay(DisplayContext& d) {
  d.Display.FillRect(0, 0, RoundHalfEven(d.ScreenW), RoundHalfEven(d.ScreenH),
                     d.settings.back_color);
}

void ClearAndCommit(DisplayContext& d) {
  FillDisplay(d);
  CommitDisplay(d);
}

namespace {

// The frame about to be presented, into the frame record.
void RecordFrame(DisplayContext& d) {
  const Surface& image = d.Display;
  d.frameRecord->Add({d.host.ScreenWidth(), d.host.ScreenHeight(), d.displayBox.Bounds()},
                     {d.host.NowMicros(), d.cycleNumber, d.effect,
                      RectsToPresent(image.Unpresented(), image.Width(), image.Height())});
}

}  // namespace

void EndFrame(DisplayContext& d) {
  // Recorded ahead of Refresh, because the record reads which parts of the image are still
  // unpresented.
  if (d.frameRecord) RecordFrame(d);
  d.displayBox.Refresh();
  d.host.PumpEvents();
  d.host.Sleep(std::max<int>(d.settings.Pc_Spec, 0));
}

double Scaled(const DisplayContext& d, double pixelsAt96) { return pixelsAt96 * d.scale; }

int ScaledStep(const DisplayContext& d, double pixelsAt96) {
  return std::max(1, ScaledPixels(pixelsAt96, d.scale));
}

void StoreIcon(DisplayContext& d, double x, double y) {
  const int size = RoundHalfEven(d.settings.icon_Size);
  StretchBlt(d.Pic_Null, RoundHalfEven(x), RoundHalfEven(y), size, size, d.Pic_Orgn, 0, 0,
             d.Pic_Orgn.Width(), d.Pic_Orgn.Height(), Rop::SRCCOPY);
}

double StripY(const DisplayContext& d, int k) {
  // With CellSize 38 and icon_kankaku 3, slot 1 lies at 3 and slot 2 at 41.
  return d.settings.CellSize * (k - 1) + d.settings.icon_kankaku;
}

void DrawIconSquare(DisplayContext& d, const Surface& src, double sx, double sy, double x, double y,
                    Rop rop) {
  const int size = RoundHalfEven(d.settings.icon_Size);
  BitBlt(d.Display, RoundHalfEven(x), RoundHalfEven(y), size, size, src, RoundHalfEven(sx),
         RoundHalfEven(sy), rop);
}

void DrawOnDisplay(DisplayContext& d, const Surface& src, double sx, double sy, double sw,
                   double sh, double dx, double dy, double dw, double dh, Rop rop) {
  StretchBlt(d.Display, RoundHalfEven(dx), RoundHalfEven(dy), RoundHalfEven(dw), RoundHalfEven(dh),
             src, RoundHalfEven(sx), RoundHalfEven(sy), RoundHalfEven(sw), RoundHalfEven(sh), rop);
}

// Int rounds down, not towards zero, so opposite headings are not mirror images: 5.5 gives 5, but
// -5.5 gives -6.
Offset OffsetAlong(Heading to, double rho) { return {Int(to.cos * rho), Int(to.sin * rho)}; }

Offset MinuteOffset(double minute, double rho) { return OffsetAlong(MinuteHeading(minute), rho); }

int CappedPace(const DisplayContext& d) {
  return d.settings.icon_Fast > 10 ? 10 : d.settings.icon_Fast;
}

double StepPerFrame(double from, double to, double frames) {
  // A pace of 0 gives no frames: nothing moves, and nothing is divided by 0.
  return frames == 0 ? 0 : (from - to) / frames;
}

void StartAtCells(const DisplayContext& d, CellFlight& flight) {
  // Reset comes first: it sizes the arrays that the loop indexes and sets every step to 0.
  flight.Reset(d.CellCount);
  for (int i = 1; i <= d.CellCount; ++i) {
    flight.PosX[i] = d.CellX[i];
    flight.PosY[i] = d.CellY[i];
  }
}

void ShowSnapshot(DisplayContext& d) {
  // While a clear holds the icon squares apart from Pic_Copy, the snapshot is not whole, so this
  // is checked before copying.
  CheckSnapshotNotHeld(d, "ShowSnapshot");
  BitBlt(d.Display, 0, 0, RoundHalfEven(d.ScreenW), RoundHalfEven(d.ScreenH), d.Pic_Copy, 0, 0,
         Rop::SRCCOPY);
}

double MinuteStep(const DisplayContext& d) {
  // From pace 11 on the turn would stand still or run backwards and never end.
  return static_cast<float>(11 - CappedPace(d)) / 10.0f;
}

void FillOnDisplay(DisplayContext& d, double x1, double y1, double x2, double y2) {
  d.Display.FillRect(RoundHalfEven(x1), RoundHalfEven(y1), RoundHalfEven(x2), RoundHalfEven(y2),
                     d.settings.back_color);
}

void FlyGroupToCells(DisplayContext& d, CellFlight& flight, double frames,
                     const std::vector<double>& stripY, const std::vector<double>& targetX,
                     const std::vector<double>& targetY) {
  for (int i = 1; i <= d.RowCount; ++i) {
    // The target is passed as `from`, which turns the step into one to add: from 10 to 40 in 5
    // frames gives (40 - 10) / 5 = 6. The flight and the three vectors need entries up to
    // RowCount.
    flight.StepX[i] = StepPerFrame(targetX[i], flight.PosX[i], frames);
    flight.StepY[i] = StepPerFrame(targetY[i], flight.PosY[i], frames);
  }
  // A fractional count flies its whole frames only: 7.5 gives 7 frames, ending short of the
  // target. With 0 frames the loop is skipped and the icons are set down at once.
  for (int f = 1; f <= frames; ++f) {
    RestoreDisplay(d);
    for (int i = 1; i <= d.RowCount; ++i) {
      flight.PosX[i] += flight.StepX[i];
      flight.PosY[i] += flight.StepY[i];
      DrawIconSquare(d, d.Pic_Null, 0, stripY[i], flight.PosX[i], flight.PosY[i], Rop::SRCPAINT);
    }
    EndFrame(d);
  }
  // Wipes the icons ORed in by the last flight frame; otherwise their traces beside the cells
  // would be committed too.
  RestoreDisplay(d);
  for (int i = 1; i <= d.RowCount; ++i) {
    DrawIconSquare(d, d.Pic_Null, 0, stripY[i], targetX[i], targetY[i], Rop::SRCCOPY);
  }
  CommitDisplay(d);
  EndFrame(d);
}

LinesApart BackgroundLinesFrame(const DisplayContext& d) {
  LinesApart frame;
  frame.x2 = RoundHalfEven(d.ScreenW - 1);
  frame.y2 = RoundHalfEven(d.ScreenH - 1);
  frame.color = d.settings.back_color;
  return frame;
}

int LineThickness(const DisplayContext& d) { return ScaledStep(d, 1); }

int LinesOfPairsUpTo(double size) {
  // Size 4 gives i = 0, 2 and so 4 lines; size 5 gives i = 0, 2, 4 and so 6, one beyond the size.
  // The test is needed because the division truncates towards zero: size 0.5 would otherwise give
  // 2 lines.
  return size >= 1 ? 2 * (static_cast<int>(Int(size - 1)) / 2 + 1) : 0;
}
