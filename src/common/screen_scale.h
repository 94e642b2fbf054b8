// The scale of a screen of another dpi than 96: the display, the dialog's
// sample icons and the preview draw every length given at 96 dpi s times
// larger, s = dpi / 96, so they look on any scaling as they do at 100 %.
#pragma once

#include "common/settings.h"

// s for the screen's dpi; 1 for a dpi of 0 or less.
double ScreenScale(int dpi);
// A length in pixels at 96 dpi on a screen of scale s, rounded half to even.
int ScaledPixels(double pixelsAt96, double s);
// The edge of the square that holds one icon: 32 x s, rounded.
int IconBufferSize(double s);
// icon_Size and icon_kankaku scaled to whole pixels and CellSize made anew
// from them: the grid the display lays out on a screen of scale s.
void ScaleIconLayout(Settings& settings, double s);
