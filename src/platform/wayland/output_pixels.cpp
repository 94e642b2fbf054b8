/*
 * Works out an output's logical and device sizes and how a surface maps between them. A logical
 * size that was not told is derived from mode and scale; comparing the mode with it then chooses
 * between an integer buffer scale and a viewport.
 */
#include "platform/wayland/output_pixels.h"

#include <algorithm>
#include <cmath>

// The device size follows the logical one at the mode's density, so a
// rotated output (mode 1920 x 1080, logical 1080 x 1920) keeps its shape.
OutputPixels PixelsOfOutput(const OutputState& state, bool viewporter) {
  OutputPixels pixels;
  const int scale = std::max(state.scale, 1);
  pixels.logicalWidth = state.logicalWidth > 0 ? state.logicalWidth : state.modeWidth / scale;
  pixels.logicalHeight = state.logicalHeight > 0 ? state.logicalHeight : state.modeHeight / scale;
  const int modeLong = std::max(state.modeWidth, state.modeHeight);
  const int logicalLong = std::max(pixels.logicalWidth, pixels.logicalHeight);
  // Without a mode or a logical size there is no density to compute, and the division below could
  // be by zero.
  if (modeLong <= 0 || logicalLong <= 0) {
    pixels.deviceWidth = pixels.logicalWidth * scale;
    pixels.deviceHeight = pixels.logicalHeight * scale;
    pixels.bufferScale = scale;
    pixels.factor = scale;
    return pixels;
  }
  const double factor = static_cast<double>(modeLong) / logicalLong;
  const int deviceWidth = static_cast<int>(std::lround(pixels.logicalWidth * factor));
  const int deviceHeight = static_cast<int>(std::lround(pixels.logicalHeight * factor));
  // A mode of 1920 x 1080 shown as 1280 x 720 at scale 2 has factor 1.5: the device size is 1920 x
  // 1080, not 2560 x 1440, so the integer scale does not fit.
  if (deviceWidth == pixels.logicalWidth * scale && deviceHeight == pixels.logicalHeight * scale) {
    pixels.deviceWidth = deviceWidth;
    pixels.deviceHeight = deviceHeight;
    pixels.bufferScale = scale;
    pixels.factor = scale;
  } else if (viewporter) {
    pixels.deviceWidth = deviceWidth;
    pixels.deviceHeight = deviceHeight;
    pixels.viewport = true;
    pixels.factor = factor;
  } else {
    // The compositor scales the buffer down to the fractional size.
    pixels.deviceWidth = pixels.logicalWidth * scale;
    pixels.deviceHeight = pixels.logicalHeight * scale;
    pixels.bufferScale = scale;
    pixels.factor = scale;
  }
  return pixels;
}
