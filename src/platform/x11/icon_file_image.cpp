#include "platform/x11/icon_file_image.h"

#include <algorithm>
#include <array>

#include "platform/icon_directory.h"

namespace {

constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;
// Where an entry holds its colour depth, its image's byte count and file offset.
constexpr std::size_t kBitCountAt = 6, kSizeAt = 8, kOffsetAt = 12;
constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

std::uint32_t Long(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Word(bytes, at) | (Word(bytes, at + 2) << 16);
}

std::span<const std::uint8_t> Entry(std::span<const std::uint8_t> file, std::size_t i) {
  return file.subspan(kHeaderBytes + i * kEntryBytes, kEntryBytes);
}

// The entry of the chosen size with the most colours; the first of them on a tie.
std::size_t EntryToLoad(std::span<const std::uint8_t> file, const std::vector<int>& edges,
                        int wanted) {
  const int edge = EdgeToLoad(edges, wanted);
  std::size_t best = edges.size();
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (edges[i] != edge) continue;
    if (best == edges.size() ||
        Word(Entry(file, i), kBitCountAt) > Word(Entry(file, best), kBitCountAt)) {
      best = i;
    }
  }
  return best;
}

}  // namespace

std::optional<IconFileImage> IconFileImageFor(std::span<const std::uint8_t> file, int wanted) {
  const std::vector<int> edges = IconImageEdges(file, IconDirectoryKind::File);
  if (edges.empty()) return std::nullopt;
  const std::span<const std::uint8_t> entry = Entry(file, EntryToLoad(file, edges, wanted));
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
  return out;
}
