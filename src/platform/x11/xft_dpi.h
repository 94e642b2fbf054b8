// The screen's scale as X desktops publish it: the Xft.dpi resource.
#pragma once

// The dots per inch of an Xft.dpi value ("96", "120.5"), rounded; 96 when the
// value is missing or is not a sensible number of dots per inch.
int DpiOfXftResource(const char* value);
