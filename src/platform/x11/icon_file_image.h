// The one image of an icon file (.ico) that is drawn at a given size, cut out
// of the file in a form gdk-pixbuf reads on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct IconFileImage {
  // A PNG (the compressed images of newer icon files), or else an icon file
  // whose directory lists this image alone.
  bool isPng = false;
  std::vector<std::uint8_t> bytes;
};

// The image to draw `file`'s icon from at `wanted` pixels: that size where the
// file has it, else the nearest larger, else the largest (the most colours
// among images of that size). None when the file is no icon file or the
// image's bytes do not lie within it.
std::optional<IconFileImage> IconFileImageFor(std::span<const std::uint8_t> file, int wanted);
