// The screen and icon background colours of this run, random ones when asked.
#pragma once

#include "platform/raster/surface.h"

struct DisplayContext;

// The colours a random choice picks from; 15 (white) is never drawn.
ColorRef TableColor(int number);

// Picks the random colours (in memory only) and sets the backgrounds of
// Pic_Orgn, Display and Pic_Null.
void ApplyColors(DisplayContext& d);
