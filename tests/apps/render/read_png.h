// Reading the render tool's PNG frames back with libpng, for the tests.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "platform/raster/surface.h"

struct ReadBack {
  png_uint_32 width = 0, height = 0;
  png_uint_32 fileFormat = 0;  // the layout the file holds its pixels in
  std::vector<Pixel> pixels;   // 0x00RRGGBB, top row first
};

// What libpng reads from the file; fails the test when it cannot read it.
inline ReadBack ReadPng(const std::filesystem::path& file) {
  ReadBack out;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) {
    ADD_FAILURE() << file << ": " << png.message;
    return out;
  }
  out.width = png.width;
  out.height = png.height;
  out.fileFormat = png.format;
  png.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
    ADD_FAILURE() << file << ": " << png.message;
    return out;
  }
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
    out.pixels.push_back((Pixel{bytes[i]} << 16) | (Pixel{bytes[i + 1]} << 8) | bytes[i + 2]);
  }
  return out;
}
