#include "platform/x11/png_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void PutBig(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back((value >> shift) & 0xFF);
}

// A chunk of the type with `length` data bytes (zeros, or `data`); its CRC is
// not checked here, so it is left zero.
void PutChunk(Bytes& bytes, const std::string& type, std::uint32_t length, const Bytes& data = {}) {
  PutBig(bytes, length);
  bytes.insert(bytes.end(), type.begin(), type.end());
  Bytes body = data;
  body.resize(data.empty() ? length : data.size());
  bytes.insert(bytes.end(), body.begin(), body.end());
  PutBig(bytes, 0);
}

Bytes Header(std::uint32_t w, std::uint32_t h) {
  Bytes data;
  PutBig(data, w);
  PutBig(data, h);
  data.insert(data.end(), {1, 0, 0, 0, 0});
  return data;
}

// A signature, a header chunk of w x h, a data chunk and the end chunk.
Bytes Png(std::uint32_t w, std::uint32_t h) {
  Bytes png = kSignature;
  PutChunk(png, "IHDR", 13, Header(w, h));
  PutChunk(png, "IDAT", 20);
  PutChunk(png, "IEND", 0);
  return png;
}

}  // namespace

TEST(PngHeader, GivesTheSizeOfTheHeaderChunkThatOpensThePng) {
  const std::optional<PngSize> size = PngHeaderSize(Png(20000, 3));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 20000u);
  EXPECT_EQ(size->height, 3u);

  Bytes otherFirst = kSignature;
  PutChunk(otherFirst, "gAMA", 13, Header(1, 1));
  Bytes longHeader = kSignature;
  PutChunk(longHeader, "IHDR", 14, Header(1, 1));
  Bytes cut = Png(1, 1);
  cut.resize(kSignature.size() + 8 + 13);  // the header chunk's CRC missing
  Bytes noSignature = Png(1, 1);
  noSignature[1] = 'J';
  for (const Bytes& bytes : {otherFirst, longHeader, cut, noSignature, Bytes{}}) {
    EXPECT_FALSE(PngHeaderSize(bytes));
  }
}

TEST(PngHeader, TakesAPngAsWholeOnlyWhenItsChunksLieWithinItUpToTheEndChunk) {
  const Bytes whole = Png(2, 2);
  Bytes trailed = whole;
  trailed.insert(trailed.end(), 100, 0);  // what follows the end chunk is not read
  Bytes noEnd = whole;
  noEnd.resize(noEnd.size() - 12);
  Bytes huge = kSignature;
  PutChunk(huge, "IHDR", 13, Header(2, 2));
  PutBig(huge, 0x80000000u);  // a chunk length beyond 2^31 - 1
  huge.insert(huge.end(), {'I', 'D', 'A', 'T'});
  huge.resize(huge.size() + 64);
  EXPECT_TRUE(PngIsWhole(whole));
  EXPECT_TRUE(PngIsWhole(trailed));
  EXPECT_FALSE(PngIsWhole(noEnd));
  EXPECT_FALSE(PngIsWhole(huge));
  EXPECT_FALSE(PngIsWhole(kSignature));
  // Cut anywhere before its end, inside a chunk or between two, it is not whole.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(PngIsWhole(std::span(whole).first(size))) << size;
  }
}
