#include "platform/x11/icon_file_image.h"

#include <algorithm>
#include <array>

#include "platform/icon_directory.h"

namespace {

constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;
// Where an entry holds its image's byte count and file offset.
constexpr std::size_t kSizeAt = 8, kOffsetAt = 12;
constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

std::uint32_t Long(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Word(bytes, at) | (Word(bytes, at + 2) << 16);
}

// A 32-bit bitmap whose alpha is zero everywhere was made before icons had
// alpha: Windows draws it through its mask, so its alpha is made from the
// mask (opaque where the mask bit is clear). Other images are left as they are.
void TakeAlphaFromMaskWhereNone(std::span<std::uint8_t> bitmap) {
  constexpr std::size_t kInfoBytes = 40;
  if (bitmap.size() < kInfoBytes) return;
  const std::uint32_t infoBytes = Long(bitmap, 0);
  const auto width = static_cast<std::int32_t>(Long(bitmap, 4));
  const auto doubledHeight = static_cast<std::int32_t>(Long(bitmap, 8));
  if (infoBytes < kInfoBytes || Word(bitmap, 14) != 32 || Long(bitmap, 16) != 0 || width <= 0 ||
      doubledHeight <= 0) {
    return;
  }
  const std::uint64_t w = width, h = doubledHeight / 2;
  const std::uint64_t maskStride = (w + 31) / 32 * 4;
  if (infoBytes + w * h * 4 + maskStride * h > bitmap.size()) return;
  std::uint8_t* colors = bitmap.data() + infoBytes;
  const std::uint8_t* mask = colors + w * h * 4;
  for (std::uint64_t i = 0; i < w * h; ++i) {
    if (colors[i * 4 + 3] != 0) return;
  }
  // Colour rows and mask rows run bottom-up alike.
  for (std::uint64_t y = 0; y < h; ++y) {
    for (std::uint64_t x = 0; x < w; ++x) {
      const bool clear = (mask[y * maskStride + x / 8] >> (7 - x % 8)) & 1;
      colors[(y * w + x) * 4 + 3] = clear ? 0 : 255;
    }
  }
}

}  // namespace

std::optional<IconFileImage> IconFileImageFor(std::span<const std::uint8_t> file, int wanted) {
  const std::optional<std::size_t> chosen = EntryToLoad(file, IconDirectoryKind::File, wanted);
  if (!chosen) return std::nullopt;
  const std::span<const std::uint8_t> entry =
      file.subspan(IconEntryAt(*chosen, IconDirectoryKind::File), kEntryBytes);
  const std::uint64_t offset = Long(entry, kOffsetAt), size = Long(entry, kSizeAt);
  if (size == 0 || offset + size > file.size()) return std::nullopt;
  const std::span<const std::uint8_t> image = file.subspan(offset, size);

  IconFileImage out;
  out.isPng = image.size() >= kPngSignature.size() &&
              std::equal(kPngSignature.begin(), kPngSignature.end(), image.begin());
  if (out.isPng) {
    out.bytes.assign(image.begin(), image.end());
    return out;
  }
  // Header for one image, its entry pointing just past the directory, then the image.
  out.bytes.assign(file.begin(), file.begin() + kHeaderBytes);
  out.bytes[4] = 1;
  out.bytes[5] = 0;
  out.bytes.insert(out.bytes.end(), entry.begin(), entry.end());
  const std::uint32_t at = kHeaderBytes + kEntryBytes;
  for (int b = 0; b < 4; ++b) out.bytes[kHeaderBytes + kOffsetAt + b] = (at >> (8 * b)) & 0xFF;
  out.bytes.insert(out.bytes.end(), image.begin(), image.end());
  TakeAlphaFromMaskWhereNone(std::span(out.bytes).subspan(at));
  return out;
}
