// <windows.h> for the program's own code. Some Windows macros share names with
// the portable interfaces (Host::CreateWindow, Rop::SRCCOPY, StretchMode::
// COLORONCOLOR, ...); their values are kept here under other names and the
// macros removed, so both can be used in one file in any include order.
#pragma once

#include <windows.h>

inline constexpr DWORD kGdiSrcCopy = SRCCOPY;
inline constexpr DWORD kGdiSrcPaint = SRCPAINT;
inline constexpr int kGdiBlackOnWhite = BLACKONWHITE;
inline constexpr int kGdiColorOnColor = COLORONCOLOR;

#undef CreateWindow
#undef SRCCOPY
#undef SRCPAINT
#undef BLACKONWHITE
#undef WHITEONBLACK
#undef COLORONCOLOR
#undef HALFTONE
