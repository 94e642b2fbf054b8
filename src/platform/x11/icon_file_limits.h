// How much of an outside file the Linux icon source takes in. Each kind of
// icon file has a cap on its bytes, checked before it is read, and every
// image a cap on its pixels, checked before they are decoded: no icon needs
// more, and a stray huge or hostile file must not fill the memory.
#pragma once

#include <cstdint>

// A theme's largest PNGs are a few hundred KB (a 1024 x 1024 one a few MB),
// its SVGs rarely over 1-2 MB.
constexpr std::uint64_t kMaxPngBytes = 8 << 20;
constexpr std::uint64_t kMaxXpmBytes = 2 << 20;
constexpr std::uint64_t kMaxSvgBytes = 4 << 20;
// An icon file (.ico) holds all its sizes uncompressed, 256 x 256 ones too;
// the icon file of one image taken out of an executable is far smaller.
constexpr std::uint64_t kMaxIconFileBytes = 16 << 20;
// An executable is read through a bounded window, never whole; nothing of its
// icons lies past 4 GiB, where its sections' 32-bit file offsets end.
constexpr std::uint64_t kMaxExecutableBytes = 4ull << 30;

constexpr int kMaxImageEdge = 4096;
constexpr std::int64_t kMaxImagePixels = 1024 * 1024;

// Whether an image of w x h may be decoded.
constexpr bool ImageSizeAllowed(std::int64_t w, std::int64_t h) {
  return w > 0 && h > 0 && w <= kMaxImageEdge && h <= kMaxImageEdge && w * h <= kMaxImagePixels;
}
