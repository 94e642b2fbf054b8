// The time the Linux icon source takes to count the icons of a hostile
// executable and try to draw its icon 0 at 32 x 32, for each kind of hostile
// file the reader's tests make, beside a sound program with one icon. Median
// of 7 rounds, the files on disk in a temporary folder.
//
//   ms sound_program 0.1
//   ms truncated 0.0 (aim < 100)
//   ...
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pe_icons/pe_file_writer.h"
#include "platform/x11/pixbuf_icon_source.h"

namespace {

constexpr int kRounds = 7;
constexpr double kAimMs = 100;

struct Case {
  std::string name;
  Bytes bytes;
  std::uint64_t fileBytes = 0;  // longer than the bytes: zeros after them, not stored
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::vector<Case> Cases() {
  const auto one = [] { return WritePe(PeKind::Pe32, {{{32, BitmapImage(32, 0xFF0000FF)}}}); };
  std::vector<Case> cases;
  cases.push_back({"sound_program", one().bytes});
  Bytes truncated = one().bytes;
  truncated.resize(truncated.size() / 2);
  cases.push_back({"truncated", truncated});
  PeFixture looping = one();
  Set(looping.bytes, looping.groupsAt + 20, kPeTable, 4);
  cases.push_back({"looping_directory", looping.bytes});
  PeFixture claimed = one();
  Set(claimed.bytes, claimed.groupsAt + 14, 65535, 2);
  cases.push_back({"65535_groups_claimed", claimed.bytes});
  cases.push_back({"65535_groups_sound", WithGroupTable(one(), 65535, 0)});
  cases.push_back({"65535_groups_of_65535_languages", WithGroupTable(one(), 65535, 65535)});
  PeFixture past = one();
  Set(past.bytes, past.groupDataAt, 0x7FFFFFF0, 4);
  cases.push_back({"offsets_past_the_end", past.bytes});
  const SparseExecutable sparse = SpreadOverTwoGigabytes(one());
  cases.push_back({"sparse_2_GB", sparse.start, sparse.fileBytes});
  PeFixture plus = WritePe(PeKind::Pe32Plus, {{{32, BitmapImage(32, 0xFF0000FF)}}});
  Set(plus.bytes, plus.peAt + 20, 100, 2);
  cases.push_back({"pe32plus_short_header", plus.bytes});
  return cases;
}

double CountAndDrawMs(const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  PixbufIconSource icons;
  Surface target;
  target.Resize(32, 32);
  benchmark::DoNotOptimize(icons.CountIcons(path));
  benchmark::DoNotOptimize(icons.DrawIcon(path, 0, target));
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main() {
  std::string folder = (std::filesystem::temp_directory_path() / "pikrim-pe-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::fprintf(stderr, "could not make a temporary folder\n");
    return 1;
  }
  for (const Case& c : Cases()) {
    const std::string path = folder + "/" + c.name + ".exe";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()),
               static_cast<std::streamsize>(c.bytes.size()));
    if (c.fileBytes > 0) std::filesystem::resize_file(path, c.fileBytes);
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) times.push_back(CountAndDrawMs(path));
    std::filesystem::remove(path);
    const double ms = Median(times);
    if (c.name == "sound_program") {
      std::printf("ms %s %.2f\n", c.name.c_str(), ms);
    } else {
      std::printf("ms %s %.2f (aim < %.0f)\n", c.name.c_str(), ms, kAimMs);
    }
  }
  std::filesystem::remove_all(folder);
  return 0;
}
