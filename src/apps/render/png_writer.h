// PNG files of surfaces, for the render tool and for looking at a picture a
// test drew: 8-bit RGB, each row filtered against the row above and
// compressed with a fixed-Huffman deflate of our own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"

// The CRC-32 of PNG chunks and zip files (reflected polynomial 0xEDB88320).
std::uint32_t Crc32(std::string_view bytes);
// zlib's Adler-32 checksum.
std::uint32_t Adler32(std::string_view bytes);

// A zlib stream (RFC 1950) holding one fixed-Huffman deflate block of data.
std::string ZlibCompress(std::string_view data);

// The PNG file of a top-down image of 0x00RRGGBB pixels; empty when the image
// has no pixel, since a PNG cannot be empty.
std::string EncodePng(int width, int height, const Pixel* pixels);
std::string EncodePng(const Surface& image);

// Writes the surface as a PNG file; false when it is empty or the file cannot be written.
bool WritePng(const std::string& path, const Surface& image);
