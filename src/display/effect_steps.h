// The steps every effect is made of, written once: restore the committed
// picture, end a frame, keep an icon in the holding strip, blit a slot at a
// rounded point, commit the screen.
#pragma once

#include "platform/surface.h"

struct DisplayContext;

// Copies Pic_Dummy over the whole of Display.
void RestoreDisplay(DisplayContext& d);
// Copies the whole of Display into Pic_Dummy.
void CommitDisplay(DisplayContext& d);
// Fills the whole of Display with the screen background.
void FillDisplay(DisplayContext& d);
// Refreshes Display, lets pending events run, sleeps Pc_Spec milliseconds
// (none when negative).
void EndFrame(DisplayContext& d);
// Stretches the current icon (32 x 32 in Pic_Orgn) to icon_Size into
// Pic_Null at (x, y).
void StoreIcon(DisplayContext& d, double x, double y);
// y of slot k (from 1) of the holding strip: the y of grid row k - 1.
double StripY(const DisplayContext& d, int k);
// StretchBlt onto Display with every position and size rounded half to even.
void DrawOnDisplay(DisplayContext& d, const Surface& src, double sx, double sy, double sw,
                   double sh, double dx, double dy, double dw, double dh, Rop rop);
// The pace for a loop that ends only within 1 to 10: icon_Fast clamped there.
int BoundedPace(const DisplayContext& d);
