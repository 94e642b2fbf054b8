/*
 * Reads a PNG's framing without decoding pixels: the signature, then chunk lengths and types, with
 * CRCs stepped over, not compared. The size check needs only the file's start, while the walk for
 * wholeness needs all its bytes. Both test the signature first, which also guarantees the eight
 * bytes they skip.
 */
#include "platform/x11/png_header.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A chunk: its data's length, its type, the data, a CRC.
constexpr std::size_t kLengthBytes = 4, kTypeBytes = 4, kCrcBytes = 4;
constexpr std::size_t kHeaderDataBytes = 13;
// A chunk's length is at most 2^31 - 1.
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;

// The caller makes sure four bytes lie at `at`. The first is widened before its shift, since an
// int could not hold 0x89 << 24.
std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) |
         bytes[at + 3];
}

bool TypeIs(std::span<const std::uint8_t> bytes, std::size_t chunkAt, const char (&type)[5]) {
  return std::memcmp(bytes.data() + chunkAt + kLengthBytes, type, kTypeBytes) == 0;
}

}  // namespace

bool LooksPng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kSignature.size() &&
         std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::optional<PngSize> PngHeaderSize(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t at = kSignature.size();
  constexpr std::size_t dataAt = at + kLengthBytes + kTypeBytes;
  // The data starts at 8 + 4 + 4 = 16, so 16 + 13 + 4 = 33 bytes must be there before a field is
  // read.
  if (!LooksPng(bytes) || bytes.size() < dataAt + kHeaderDataBytes + kCrcBytes) return std::nullopt;
  if (BigEndian32(bytes, at) != kHeaderDataBytes || !TypeIs(bytes, at, "IHDR")) return std::nullopt;
  return PngSize{BigEndian32(bytes, dataAt), BigEndian32(bytes, dataAt + 4)};
}

bool PngIsWhole(std::span<const std::uint8_t> bytes) {
  if (!LooksPng(bytes)) return false;
  std::size_t at = kSignature.size();
  // The subtraction cannot wrap: each step was checked against the bytes left, so `at` never
  // passes the end.
  while (bytes.size() - at >= kLengthBytes + kTypeBytes + kCrcBytes) {
    const std::uint32_t length = BigEndian32(bytes, at);
    if (length > kMaxChunkLength) return false;
    const std::size_t chunkBytes = kLengthBytes + kTypeBytes + length + kCrcBytes;
    if (chunkBytes > bytes.size() - at) return false;
    if (TypeIs(bytes, at, "IEND")) return true;
    at += chunkBytes;
  }
  return false;
}
