#include "platform/icon_directory.h"

#include <algorithm>

namespace {

constexpr std::size_t kHeaderBytes = 6;  // reserved 0, type 1 (icon), entry count
constexpr int kIconType = 1;

int Word(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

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
