// In the sanitizer build, every drawing step a surface skips because its marks
// say the pixels are right already is checked against the pixels. A write
// that was not marked would otherwise show only as a stale area on the screen;
// here it stops the program with a message naming the surfaces and a pixel.
#pragma once

#include <cstdint>

#include "platform/raster/image_view.h"

namespace raster {

#ifdef PIKRIM_CHECK_SKIPS
inline constexpr bool kCheckSkips = true;
#else
inline constexpr bool kCheckSkips = false;
#endif

// After a whole copy that copied only where either surface was written: the
// two images must be equal.
void CheckSkippedCopy(const ImageView& dst, const ImageView& src);
// Before a fill of the whole image skipped as it is known to hold `pixel`.
void CheckSkippedFill(const ImageView& s, Pixel pixel);
// Before a whole copy of src made as a fill, as src is known to hold `pixel`.
void CheckCopiedAsFill(const ImageView& src, Pixel pixel);
// Before a frame that fills the whole image composes rows top .. bottom - 1
// only within columns left .. right - 1: the rest must hold `pixel` already.
void CheckSkippedBandFill(const ImageView& s, Pixel pixel, int top, int bottom, std::int64_t left,
                          std::int64_t right);

}  // namespace raster
