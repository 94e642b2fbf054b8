// The steps every effect is made of, written once: restore the committed
// picture, end a frame, keep an icon in the holding strip, blit a slot at a
// rounded point, commit the screen.
#pragma once

#include <vector>

#include "platform/compositors/frame_shapes.h"
#include "platform/numeric.h"
#include "platform/raster/surface.h"
#include "stage/cell_flight.h"

struct DisplayContext;

// Copies Pic_Dummy over the whole of Display.
void RestoreDisplay(DisplayContext& d);
// Copies the whole of Display into Pic_Dummy.
void CommitDisplay(DisplayContext& d);
// Fills the whole of Display with the screen background.
void FillDisplay(DisplayContext& d);
// A fill's fresh start: Display in the screen background, committed to Pic_Dummy.
void ClearAndCommit(DisplayContext& d);
// Refreshes Display, lets pending events run, sleeps Pc_Spec milliseconds
// (none when negative).
void EndFrame(DisplayContext& d);
// A length of pixels at 96 dpi on this screen: times the scale.
double Scaled(const DisplayContext& d, double pixelsAt96);
// The same, rounded half to even, and at least 1: a step or width that must move or show.
int ScaledStep(const DisplayContext& d, double pixelsAt96);
// Stretches the current icon (the whole of Pic_Orgn) to icon_Size into
// Pic_Null at (x, y).
void StoreIcon(DisplayContext& d, double x, double y);
// y of slot k (from 1) of the holding strip: the y of grid row k - 1.
double StripY(const DisplayContext& d, int k);
// Copies an icon_Size square from src at (sx, sy) onto Display at (x, y),
// every value rounded half to even.
void DrawIconSquare(DisplayContext& d, const Surface& src, double sx, double sy, double x, double y,
                    Rop rop);
// StretchBlt onto Display with every position and size rounded half to even.
void DrawOnDisplay(DisplayContext& d, const Surface& src, double sx, double sy, double sw,
                   double sh, double dx, double dy, double dw, double dh, Rop rop);
// The offset from a pivot in heading `to` at radius rho:
// (Int(cos(theta) x rho), Int(sin(theta) x rho)).
struct Offset {
  double x, y;
};
Offset OffsetAlong(Heading to, double rho);
// OffsetAlong(MinuteHeading(minute), rho).
Offset MinuteOffset(double minute, double rho);
// icon_Fast capped at 10, for the effects whose loops end only up to pace 10;
// lower paces, 0 and below included, pass through unchanged.
int CappedPace(const DisplayContext& d);
// What a flying position is lowered by per frame to go from `from` to `to` in
// `frames` frames: (from - to) / frames; 0 when there are no frames to fly.
double StepPerFrame(double from, double to, double frames);
// Every cell's icon in flight from its cell, standing still (entries 1..CellCount).
void StartAtCells(const DisplayContext& d, CellFlight& flight);
// Copies the whole snapshot Pic_Copy over Display.
void ShowSnapshot(DisplayContext& d);
// The turn per frame, in clock minutes, of the pace: (11 - icon_Fast) / 10 in
// single precision, 1.0 at pace 1 down to 0.1 at pace 10; paces above 10 run as 10.
double MinuteStep(const DisplayContext& d);
// Fills the rectangle (x1, y1)-(x2, y2) of Display, both corners included,
// with the screen background, every value rounded half to even.
void FillOnDisplay(DisplayContext& d, double x1, double y1, double x2, double y2);
// The fly-out of a collected group: slots 1..RowCount of the holding strip
// (y stripY[i]) fly from the flight's PosX, PosY straight to targetX, targetY
// in `frames` frames, ORed over the picture; a last frame sets them down
// opaque and commits the screen.
void FlyGroupToCells(DisplayContext& d, CellFlight& flight, double frames,
                     const std::vector<double>& stripY, const std::vector<double>& targetX,
                     const std::vector<double>& targetY);
// A lines-apart frame that first fills (0, 0)-(ScreenW - 1, ScreenH - 1) of
// Display with the screen background; its families are left empty.
LinesApart BackgroundLinesFrame(const DisplayContext& d);
// The thickness of the pixel lines that the interlace and the weave slide
// apart: one pixel at 96 dpi, scaled.
int LineThickness(const DisplayContext& d);
// The lines 0 .. n - 1 a loop "i = 0 to size - 1, step 2" draws as strips i and
// i + 1: n = the last i + 2 (0 when size is below 1).
int LinesOfPairsUpTo(double size);
