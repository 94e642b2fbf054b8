// Fuzzes the reading of icon directories: the input is an icon file, and the
// same bytes as an executable's icon group. The image chosen for a size is
// one the directory lists, of the size the rule gives; the image cut out of
// an icon file is a PNG or an icon file of that one image, lying whole within
// the input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "platform/icon_directory.h"
#include "platform/x11/icon_file_image.h"

namespace {

constexpr int kSizes[] = {0, 16, 32, 48, 256, 1000};

void CheckChoice(std::span<const std::uint8_t> input, IconDirectoryKind kind, int wanted) {
  const std::vector<int> edges = IconImageEdges(input, kind);
  if (!edges.empty()) {
    FUZZ_CHECK(input.size() >= IconDirectoryBytes(static_cast<int>(edges.size()), kind));
  }
  const std::optional<std::size_t> chosen = EntryToLoad(input, kind, wanted);
  FUZZ_CHECK(chosen.has_value() == !edges.empty());
  if (!chosen) return;
  FUZZ_CHECK(*chosen < edges.size());
  const int edge = edges[*chosen];
  FUZZ_CHECK(edge == EdgeToLoad(edges, wanted));
  FUZZ_CHECK(edge >= 1 && edge <= 256);
  const bool larger = std::any_of(edges.begin(), edges.end(), [&](int e) { return e >= wanted; });
  if (larger) FUZZ_CHECK(edge >= wanted);
  for (const int other : edges) {
    if (larger && other >= wanted) FUZZ_CHECK(other >= edge);
    if (!larger) FUZZ_CHECK(other <= edge);
  }
}

void CheckImage(std::span<const std::uint8_t> input, int wanted) {
  const std::optional<IconFileImage> image = IconFileImageFor(input, wanted);
  if (!image) return;
  FUZZ_CHECK(!image->bytes.empty());
  if (image->isPng) {
    FUZZ_CHECK(image->bytes.size() <= input.size());
    return;
  }
  FUZZ_CHECK(IconImageEdges(image->bytes, IconDirectoryKind::File).size() == 1);
  FUZZ_CHECK(image->bytes.size() <= input.size() + IconDirectoryBytes(1, IconDirectoryKind::File));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  for (const int wanted : kSizes) {
    CheckChoice(input, IconDirectoryKind::File, wanted);
    CheckChoice(input, IconDirectoryKind::ResourceGroup, wanted);
    CheckImage(input, wanted);
  }
  return 0;
}
