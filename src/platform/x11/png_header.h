// What the Linux icon source checks of a PNG before a loader sees it: its
// size as its header gives it, and that it is whole. A loader fed a PNG cut
// off within its image data gives the rows it got as the image, so only a
// PNG whose chunks all lie within its bytes, up to its last, is decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

bool LooksPng(std::span<const std::uint8_t> bytes);

struct PngSize {
  std::uint32_t width = 0, height = 0;
};

// The size the header chunk, first after the signature, gives; none when the
// bytes do not start with the signature and a whole header chunk.
std::optional<PngSize> PngHeaderSize(std::span<const std::uint8_t> bytes);

// Whether the bytes are a signature, then chunks each lying whole within
// them, the last of them the end chunk (bytes after it do not matter).
bool PngIsWhole(std::span<const std::uint8_t> bytes);
