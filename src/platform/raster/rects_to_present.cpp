/*
 * Turns the record of written areas into rectangles inside the image, or into a single full one
 * when everything was written.
 */
#include "platform/raster/rects_to_present.h"

#include <algorithm>

std::vector<PixelRect> RectsToPresent(const WrittenArea& written, int width, int height) {
  if (width <= 0 || height <= 0 || written.Empty()) return {};
  if (written.All()) return {{0, 0, width, height}};
  std::vector<PixelRect> rects;
  for (const PixelRect& r : written) {
    const PixelRect cut = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
                           std::min(r.bottom, height)};
    // Columns 12 to 15 in an image 10 wide become 12 to 10, which is empty and dropped.
    if (!cut.Empty()) rects.push_back(cut);
  }
  return rects;
}
