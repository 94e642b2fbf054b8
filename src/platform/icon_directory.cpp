/*
 * Reads the table of images at the head of an icon's bytes and picks the one to draw. EntryToLoad
 * lists the edges, has EdgeToLoad choose one, then returns to the table to compare colour depths.
 * Edge i belongs to entry i, because the list is only ever cut short at its end.
 */
#include "platform/icon_directory.h"

#include <algorithm>

namespace {

constexpr std::size_t kHeaderBytes = 6;  // reserved 0, type 1 (icon), entry count
constexpr int kIconType = 1;

// Reads a little-endian 16-bit value without a bounds check, so the caller must ensure that at + 1
// lies inside.
int Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

constexpr std::size_t kBitCountAt = 6;  // where an entry holds its colour depth

std::size_t EntryBytes(IconDirectoryKind kind) { return kind == IconDirectoryKind::File ? 16 : 14; }

}  // namespace

std::size_t IconDirectoryBytes(int count, IconDirectoryKind kind) {
  return kHeaderBytes + static_cast<std::size_t>(std::max(count, 0)) * EntryBytes(kind);
}

std::vector<int> IconImageEdges(std::span<const std::uint8_t> directory, IconDirectoryKind kind) {
  std::vector<int> edges;
  if (directory.size() < kHeaderBytes || Word(directory, 0) != 0 ||
      Word(directory, 2) != kIconType) {
    return edges;
  }
  const int count = Word(directory, 4);
  const std::size_t entry = EntryBytes(kind);
  for (int i = 0; i < count; ++i) {
    const std::size_t at = kHeaderBytes + i * entry;
    // The count is only a claim of the data: with 3 claimed in a 40-byte File directory, the third
    // entry would end at 54, so two are listed.
    if (at + entry > directory.size()) break;
    const int width = directory[at];
    edges.push_back(width == 0 ? 256 : width);
  }
  return edges;
}

int EdgeToLoad(const std::vector<int>& edges, int wanted) {
  int larger = 0, largest = 0;
  for (const int edge : edges) {
    if (edge == wanted) return edge;
    if (edge > wanted && (larger == 0 || edge < larger)) larger = edge;
    largest = std::max(largest, edge);
  }
  return larger != 0 ? larger : largest;
}

std::size_t IconEntryAt(std::size_t i, IconDirectoryKind kind) {
  return kHeaderBytes + i * EntryBytes(kind);
}

std::optional<std::size_t> EntryToLoad(std::span<const std::uint8_t> directory,
                                       IconDirectoryKind kind, int wanted) {
  const std::vector<int> edges = IconImageEdges(directory, kind);
  const int edge = EdgeToLoad(edges, wanted);
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    if (edges[i] != edge) continue;
    // Both reads stay in bounds, since an edge is listed only for an entry held whole.
    if (!best || Word(directory, IconEntryAt(i, kind) + kBitCountAt) >
                     Word(directory, IconEntryAt(*best, kind) + kBitCountAt)) {
      best = i;
    }
  }
  return best;
}
