// Layouts are given in pixels at 96 dpi; this scales them to the system's dpi.
#pragma once

inline int ScaledFrom96(int pixelsAt96, int dpi) { return (pixelsAt96 * dpi + 48) / 96; }
