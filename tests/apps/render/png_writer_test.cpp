#include "apps/render/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/pcg32.h"

namespace {

// A reader of deflate streams made of stored and fixed-Huffman blocks, the
// kinds a zlib decoder must accept; enough to check what the writer emits.
class Inflater {
 public:
  explicit Inflater(std::string_view in) : in_(in) {}

  std::string Run() {
    for (bool last = false; !last;) {
      last = Bits(1);
      const int type = Bits(2);
      if (type == 0) {
        Stored();
      } else if (type == 1) {
        Fixed();
      } else {
        throw std::runtime_error("unexpected block type");
      }
    }
    return out_;
  }
  std::size_t BytesUsed() const { return pos_ + (bit_ ? 1 : 0); }

 private:
  int Bit() {
    if (pos_ >= in_.size()) throw std::runtime_error("stream ends early");
    const int b = (static_cast<unsigned char>(in_[pos_]) >> bit_) & 1;
    if (++bit_ == 8) {
      bit_ = 0;
      ++pos_;
    }
    return b;
  }
  int Bits(int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v |= Bit() << i;
    return v;
  }
  int Code(int n) {  // a Huffman code, most significant bit first
    int v = 0;
    for (int i = 0; i < n; ++i) v = (v << 1) | Bit();
    return v;
  }

  void Stored() {
    if (bit_) {
      bit_ = 0;
      ++pos_;
    }
    const int len = Bits(16);
    if ((len ^ Bits(16)) != 0xFFFF) throw std::runtime_error("bad stored length");
    for (int i = 0; i < len; ++i) out_.push_back(static_cast<char>(Bits(8)));
  }

  int Symbol() {
    int code = Code(7);
    if (code <= 23) return 256 + code;
    code = (code << 1) | Bit();
    if (code >= 0x30 && code <= 0xBF) return code - 0x30;
    if (code >= 0xC0 && code <= 0xC7) return 280 + code - 0xC0;
    code = (code << 1) | Bit();
    return 144 + code - 0x190;
  }

  void Fixed() {
    static const int lbase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int lextra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const int dbase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static const int dextra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    for (;;) {
      const int s = Symbol();
      if (s < 256) {
        out_.push_back(static_cast<char>(s));
        continue;
      }
      if (s == 256) return;
      if (s > 285) throw std::runtime_error("bad length symbol");
      const int length = lbase[s - 257] + Bits(lextra[s - 257]);
      const int d = Code(5);
      if (d > 29) throw std::runtime_error("bad distance symbol");
      const std::size_t distance = static_cast<std::size_t>(dbase[d] + Bits(dextra[d]));
      if (distance > out_.size() || distance > 32768) throw std::runtime_error("bad distance");
      for (int i = 0; i < length; ++i) out_.push_back(out_[out_.size() - distance]);
    }
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  int bit_ = 0;
  std::string out_;
};

std::uint32_t BigEndian(std::string_view s, std::size_t at) {
  return (std::uint32_t{static_cast<unsigned char>(s[at])} << 24) |
         (std::uint32_t{static_cast<unsigned char>(s[at + 1])} << 16) |
         (std::uint32_t{static_cast<unsigned char>(s[at + 2])} << 8) |
         static_cast<unsigned char>(s[at + 3]);
}

// What a zlib decoder gives for the stream; fails the test on any fault.
std::string Uncompress(std::string_view z) {
  EXPECT_GE(z.size(), 6u);
  EXPECT_EQ((static_cast<unsigned char>(z[0]) * 256 + static_cast<unsigned char>(z[1])) % 31, 0);
  EXPECT_EQ(static_cast<unsigned char>(z[0]) & 0x0F, 8);  // deflate
  Inflater inflater(z.substr(2));
  const std::string data = inflater.Run();
  EXPECT_EQ(inflater.BytesUsed() + 6, z.size());
  EXPECT_EQ(BigEndian(z, z.size() - 4), Adler32(data));
  return data;
}

struct DecodedPng {
  std::uint32_t width = 0, height = 0;
  std::vector<Pixel> pixels;
};

// Checks the signature, the chunk order and every chunk's CRC, then
// unfilters the image data.
DecodedPng DecodePng(const std::string& png) {
  DecodedPng out;
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
  std::vector<std::string> types;
  std::string idat, ihdr;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string body = png.substr(at + 4, 4 + length);
    EXPECT_EQ(BigEndian(png, at + 8 + length), Crc32(body));
    types.push_back(body.substr(0, 4));
    if (types.back() == "IHDR") ihdr = body.substr(4);
    if (types.back() == "IDAT") idat += body.substr(4);
    at += 12 + length;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  if (ihdr.size() != 13) {
    ADD_FAILURE() << "IHDR of " << ihdr.size() << " bytes";
    return out;
  }
  out.width = BigEndian(ihdr, 0);
  out.height = BigEndian(ihdr, 4);
  EXPECT_EQ(ihdr.substr(8), std::string("\x08\x02\x00\x00\x00", 5));
  const std::string raw = Uncompress(idat);
  const std::size_t rowBytes = out.width * 3;
  EXPECT_EQ(raw.size(), (rowBytes + 1) * out.height);
  if (raw.size() != (rowBytes + 1) * out.height) return out;
  std::vector<unsigned char> above(rowBytes, 0), row(rowBytes);
  for (std::uint32_t y = 0; y < out.height; ++y) {
    const std::size_t start = y * (rowBytes + 1);
    const int filter = raw[start];
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const auto v = static_cast<unsigned char>(raw[start + 1 + i]);
      const unsigned char left = i >= 3 ? row[i - 3] : 0;
      switch (filter) {
        case 0:
          row[i] = v;
          break;
        case 1:
          row[i] = static_cast<unsigned char>(v + left);
          break;
        case 2:
          row[i] = static_cast<unsigned char>(v + above[i]);
          break;
        default:
          ADD_FAILURE() << "filter " << filter;
          return out;
      }
    }
    for (std::uint32_t x = 0; x < out.width; ++x) {
      out.pixels.push_back((Pixel{row[3 * x]} << 16) | (Pixel{row[3 * x + 1]} << 8) |
                           row[3 * x + 2]);
    }
    above = row;
  }
  return out;
}

}  // namespace

TEST(Checksums, MatchTheirPublishedCheckValues) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
  EXPECT_EQ(Adler32("Wikipedia"), 0x11E60398u);
  EXPECT_EQ(Adler32(""), 1u);
  // Long enough that both sums wrap at 65521 many times (value from zlib.adler32).
  EXPECT_EQ(Adler32(std::string(100000, '\xFF')), 0x149A302Cu);
}

TEST(ZlibCompress, RoundTripsLiteralsAndMatchesOfEveryLengthAndDistance) {
  Pcg32 gen(7);
  std::string data;
  for (int i = 0; i < 40000; ++i) data.push_back(static_cast<char>(gen.Next() & 0x3F));
  // Copies of earlier bytes with lengths 3..258 from distances up to the whole window.
  for (int length = 3; length <= 258; length += 5) {
    const std::size_t distance = 1 + gen.Next() % 32768;
    const std::size_t from = data.size() - distance;
    for (int i = 0; i < length; ++i) data.push_back(data[from + i]);
    for (int i = 0; i < 50; ++i) data.push_back(static_cast<char>(gen.Next()));
  }
  data += std::string(5000, '\0');  // a run: matches of distance 1
  for (const std::string& input : {std::string(), std::string("a"), data}) {
    const std::string z = ZlibCompress(input);
    EXPECT_EQ(Uncompress(z), input);
  }
  EXPECT_LT(ZlibCompress(std::string(100000, 'x')).size(), 1000u);
}

TEST(EncodePng, DecodesToTheSamePixels) {
  struct Case {
    int w, h;
    bool flat;  // large flat areas, as a frame has
  };
  for (const Case c :
       {Case{1, 1, false}, Case{7, 5, false}, Case{300, 200, true}, Case{120, 150, false}}) {
    Pcg32 gen(static_cast<std::uint64_t>(c.w * 1000 + c.h));
    std::vector<Pixel> pixels(static_cast<std::size_t>(c.w) * c.h);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        pixels[y * c.w + x] =
            c.flat ? ((x / 38 + y / 38) % 2 ? 0x0000FF : 0x80C0FF) : gen.Next() & 0x00FFFFFF;
      }
    }
    const DecodedPng png = DecodePng(EncodePng(c.w, c.h, pixels.data()));
    EXPECT_EQ(png.width, static_cast<std::uint32_t>(c.w));
    EXPECT_EQ(png.height, static_cast<std::uint32_t>(c.h));
    EXPECT_EQ(png.pixels, pixels) << c.w << "x" << c.h;
  }
}

TEST(EncodePng, TakesASurfaceAndRefusesAnEmptyOne) {
  Surface s("Display");
  EXPECT_EQ(EncodePng(s), "");
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", s));
  s.Resize(3, 2);
  s.SetBackColor(0x00FF8040);  // 0x00BBGGRR: blue FF, green 80, red 40
  const DecodedPng png = DecodePng(EncodePng(s));
  EXPECT_EQ(png.pixels, std::vector<Pixel>(6, 0x4080FF));
}
