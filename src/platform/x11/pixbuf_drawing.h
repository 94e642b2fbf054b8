// Draws an icon image decoded by gdk-pixbuf into a surface.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "platform/raster/surface.h"
#include "platform/x11/gobject_ptr.h"

// The size an image of w x h takes inside a box of boxW x boxH: as large as
// fits with its shape kept, at least one pixel each way.
struct FittedSize {
  int width, height;
};
FittedSize FitInto(int w, int h, int boxW, int boxH);

// The image scaled to the size it takes inside a box of boxW x boxH (nearest
// pixels when enlarging, averaged when reducing), itself when it has that size;
// null for an empty box or when there is no memory to scale.
GObjectPtr<GdkPixbuf> FittedImage(const GdkPixbuf& image, int boxW, int boxH);

// Lays a fitted image over the centre of the surface, through its alpha where
// it has one, and marks its square as written.
void DrawCentred(const GdkPixbuf& fitted, Surface& target);

// Scales the image to fit the surface (nearest pixels when enlarging, as an
// icon is stretched on Windows; averaged when reducing), centres it and lays
// it over what the surface holds, through its alpha where it has one. Marks
// the image's square as written. False when nothing could be drawn (an empty
// surface, no memory to scale).
bool DrawPixbufFitted(const GdkPixbuf& image, Surface& target);
