// Layouts are given in pixels at 96 dpi; these scale them to the system's dpi.
#pragma once

inline int ScaledFrom96(int pixelsAt96, int dpi) { return (pixelsAt96 * dpi + 48) / 96; }

// A control's place in its container, in pixels at 96 dpi.
struct Place {
  int x, y, w, h;
};

// Sets the bounds of anything with SetBounds(x, y, w, h) to a 96-dpi place, scaled.
template <class Placeable>
void PlaceScaled(Placeable& control, const Place& at, int dpi) {
  control.SetBounds(ScaledFrom96(at.x, dpi), ScaledFrom96(at.y, dpi), ScaledFrom96(at.w, dpi),
                    ScaledFrom96(at.h, dpi));
}
