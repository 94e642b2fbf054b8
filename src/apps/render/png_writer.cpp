#include "apps/render/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

// Bits go out least significant first, as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}

  void Put(std::uint32_t bits, int count) {
    acc_ |= bits << used_;
    used_ += count;
    while (used_ >= 8) {
      out_.push_back(static_cast<char>(acc_ & 0xFF));
      acc_ >>= 8;
      used_ -= 8;
    }
  }

  // A Huffman code goes out most significant bit first.
  void PutCode(std::uint32_t code, int length) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1) << (length - 1 - i);
    Put(reversed, length);
  }

  void Flush() {
    if (used_ > 0) out_.push_back(static_cast<char>(acc_ & 0xFF));
    acc_ = 0;
    used_ = 0;
  }

 private:
  std::string& out_;
  std::uint32_t acc_ = 0;
  int used_ = 0;
};

// The fixed literal/length code of deflate.
void PutLiteralOrLength(BitWriter& bits, int symbol) {
  if (symbol < 144) {
    bits.PutCode(0x30 + symbol, 8);
  } else if (symbol < 256) {
    bits.PutCode(0x190 + (symbol - 144), 9);
  } else if (symbol < 280) {
    bits.PutCode(symbol - 256, 7);
  } else {
    bits.PutCode(0xC0 + (symbol - 280), 8);
  }
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The index of the last base not above value.
template <std::size_t N>
int CodeIndex(const std::array<int, N>& bases, int value) {
  return static_cast<int>(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

void PutMatch(BitWriter& bits, int length, int distance) {
  const int l = CodeIndex(kLengthBase, length);
  PutLiteralOrLength(bits, 257 + l);
  bits.Put(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
  const int d = CodeIndex(kDistanceBase, distance);
  bits.PutCode(static_cast<std::uint32_t>(d), 5);
  bits.Put(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// Greedy LZ77 over a 32 KiB window with hash chains of bounded depth.
class MatchFinder {
 public:
  static constexpr int kMinMatch = 3, kMaxMatch = 258, kWindow = 32768, kMaxChain = 32;

  explicit MatchFinder(std::string_view data)
      : data_(reinterpret_cast<const unsigned char*>(data.data())),
        size_(data.size()),
        head_(kHashSize, -1),
        prev_(kWindow, -1) {}

  void Insert(std::size_t pos) {
    if (pos + kMinMatch > size_) return;
    const std::uint32_t h = Hash(pos);
    prev_[pos & (kWindow - 1)] = head_[h];
    head_[h] = static_cast<std::int64_t>(pos);
  }

  // The longest earlier match at pos (length 0 when none reaches kMinMatch).
  std::pair<int, int> Longest(std::size_t pos) const {
    if (pos + kMinMatch > size_) return {0, 0};
    const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, size_ - pos));
    int bestLength = 0, bestDistance = 0;
    std::int64_t candidate = head_[Hash(pos)];
    const auto here = static_cast<std::int64_t>(pos);
    for (int chain = 0; chain < kMaxChain && candidate >= 0 && here - candidate <= kWindow;
         ++chain) {
      const unsigned char* a = data_ + candidate;
      const unsigned char* b = data_ + pos;
      if (a[bestLength] == b[bestLength]) {
        int length = 0;
        while (length < limit && a[length] == b[length]) ++length;
        if (length > bestLength) {
          bestLength = length;
          bestDistance = static_cast<int>(here - candidate);
          if (length == limit) break;
        }
      }
      const std::int64_t next = prev_[candidate & (kWindow - 1)];
      if (next >= candidate) break;  // the slot was reused by a newer position
      candidate = next;
    }
    return bestLength >= kMinMatch ? std::pair{bestLength, bestDistance} : std::pair{0, 0};
  }

 private:
  static constexpr int kHashBits = 15;
  static constexpr std::size_t kHashSize = std::size_t{1} << kHashBits;

  std::uint32_t Hash(std::size_t pos) const {
    const std::uint32_t v =
        (std::uint32_t{data_[pos]} << 16) | (std::uint32_t{data_[pos + 1]} << 8) | data_[pos + 2];
    return (v * 2654435761u) >> (32 - kHashBits);
  }

  const unsigned char* data_;
  std::size_t size_;
  std::vector<std::int64_t> head_;
  std::vector<std::int64_t> prev_;
};

void DeflateFixed(std::string_view data, std::string& out) {
  BitWriter bits(out);
  bits.Put(1, 1);  // the final block
  bits.Put(1, 2);  // fixed Huffman codes
  MatchFinder finder(data);
  for (std::size_t pos = 0; pos < data.size();) {
    const auto [length, distance] = finder.Longest(pos);
    if (length == 0) {
      PutLiteralOrLength(bits, static_cast<unsigned char>(data[pos]));
      finder.Insert(pos++);
      continue;
    }
    PutMatch(bits, length, distance);
    for (int i = 0; i < length; ++i) finder.Insert(pos++);
  }
  PutLiteralOrLength(bits, 256);  // end of block
  bits.Flush();
}

void PutBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void PutChunk(std::string& out, const char* type, std::string_view data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  std::string body(type, 4);
  body.append(data);
  out.append(body);
  PutBigEndian(out, Crc32(body));
}

// Each row: filter type 2 (Up) and the byte-wise difference of its RGB bytes
// to the row above; unchanged rows become runs of zeros.
std::string FilteredRows(int width, int height, const Pixel* pixels) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  std::string raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(height));
  std::vector<unsigned char> above(rowBytes, 0), row(rowBytes);
  for (int y = 0; y < height; ++y) {
    const Pixel* line = pixels + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<unsigned char>(line[x] >> 16);
      row[3 * x + 1] = static_cast<unsigned char>(line[x] >> 8);
      row[3 * x + 2] = static_cast<unsigned char>(line[x]);
    }
    raw.push_back(2);
    for (std::size_t i = 0; i < rowBytes; ++i) {
      raw.push_back(static_cast<char>(static_cast<unsigned char>(row[i] - above[i])));
    }
    std::swap(above, row);
  }
  return raw;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::string_view bytes) {
  constexpr std::uint32_t kMod = 65521;
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : bytes) {
    a = (a + byte) % kMod;
    b = (b + a) % kMod;
  }
  return (b << 16) | a;
}

std::string ZlibCompress(std::string_view data) {
  std::string out = {'\x78', '\x01'};  // deflate, 32 KiB window, no dictionary
  DeflateFixed(data, out);
  PutBigEndian(out, Adler32(data));
  return out;
}

std::string EncodePng(int width, int height, const Pixel* pixels) {
  if (width <= 0 || height <= 0) return {};
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  header += {'\x08', '\x02', '\x00', '\x00', '\x00'};  // 8-bit RGB, deflate, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", ZlibCompress(FilteredRows(width, height, pixels)));
  PutChunk(png, "IEND", {});
  return png;
}

std::string EncodePng(const Surface& image) {
  return EncodePng(image.Width(), image.Height(), image.Pixels());
}

bool WritePng(const std::string& path, const Surface& image) {
  const std::string png = EncodePng(image);
  if (png.empty()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(png.data(), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(file);
}
