#include "platform/linux/cache_size.h"

#include <cstdlib>
#include <fstream>

namespace {

// "32768K" and the like, in bytes; 0 for anything else.
std::size_t SizeOfText(const std::string& text) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
  if (end == text.c_str()) return 0;
  const std::string unit(end);
  if (unit == "K") return static_cast<std::size_t>(n) << 10;
  if (unit == "M") return static_cast<std::size_t>(n) << 20;
  if (unit.empty()) return static_cast<std::size_t>(n);
  return 0;
}

// The first line of a sysfs file, read no further than a value of its kind
// can reach.
std::string FirstLine(const std::string& path) {
  std::ifstream in(path);
  char text[64] = {};
  in.read(text, sizeof text - 1);
  const std::string read(text, static_cast<std::size_t>(in.gcount()));
  return read.substr(0, read.find('\n'));
}

}  // namespace

std::size_t LastLevelCacheBytes(const std::string& root) {
  int highest = 0;
  std::size_t bytes = 0;
  for (int index = 0; index < 16; ++index) {
    const std::string folder = root + "/index" + std::to_string(index);
    const std::string type = FirstLine(folder + "/type");
    if (type.empty()) break;
    if (type == "Instruction") continue;
    const int level = std::atoi(FirstLine(folder + "/level").c_str());
    const std::size_t size = SizeOfText(FirstLine(folder + "/size"));
    if (level > highest && size > 0) {
      highest = level;
      bytes = size;
    }
  }
  return bytes;
}
