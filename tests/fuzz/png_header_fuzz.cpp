// Fuzzes the checks made of a PNG before it is decoded: the input is the
// file. A header size is only read from a PNG's start; a PNG taken as whole
// stays whole with bytes appended, and the shortest whole start of it ends
// in the end chunk; cut one byte shorter it is not whole.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "platform/x11/png_header.h"

namespace {

constexpr std::size_t kHeaderChunkEnd = 8 + 8 + 13 + 4;

// The length of the shortest start of a whole PNG that is whole itself:
// wholeness only grows with the bytes, so it is found by halving.
std::size_t ShortestWhole(std::span<const std::uint8_t> input) {
  std::size_t low = 0, high = input.size();  // not whole at low, whole at high
  while (high - low > 1) {
    const std::size_t middle = low + (high - low) / 2;
    (PngIsWhole(input.first(middle)) ? high : low) = middle;
  }
  return high;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  if (PngHeaderSize(input)) FUZZ_CHECK(LooksPng(input) && size >= kHeaderChunkEnd);
  if (!PngIsWhole(input)) return 0;
  FUZZ_CHECK(LooksPng(input));
  std::vector<std::uint8_t> longer(input.begin(), input.end());
  longer.insert(longer.end(), 16, 0xFF);
  FUZZ_CHECK(PngIsWhole(longer));
  const std::size_t whole = ShortestWhole(input);
  FUZZ_CHECK(!PngIsWhole(input.first(whole - 1)));
  // It ends in a chunk of the type IEND: its type stands before its data and CRC.
  bool endChunk = false;
  for (std::size_t typeAt = 8 + 4; typeAt + 8 <= whole; ++typeAt) {
    if (std::memcmp(input.data() + typeAt, "IEND", 4) != 0) continue;
    std::uint32_t length = 0;
    for (int b = 0; b < 4; ++b) length = (length << 8) | input[typeAt - 4 + b];
    if (typeAt + 4 + std::uint64_t{length} + 4 == whole) endChunk = true;
  }
  FUZZ_CHECK(endChunk);
  return 0;
}
