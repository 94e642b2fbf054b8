// Reading a settings file of 120,000 keys (under the 1 MiB cap), as the Linux
// program does at every start and every -save, as a ratio of its median time
// to the median time of reading the same bytes from the same file in the
// same run. A parse linear in the file's size stays a small multiple of that.
//
//   ratio parse_120000_keys 9.50
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "median_reporter.h"
#include "platform/x11/file_settings_store.h"

namespace {

constexpr int kKeys = 120000;

// "[Pikrim_Pw\Setting]", then kKeys distinct keys of a digit each, eight
// bytes a line ("1d4bf=9"), so the file stays under the cap.
std::string SettingsText() {
  std::string text = "[Pikrim_Pw\\Setting]\n";
  char line[16];
  for (int k = 0; k < kKeys; ++k) {
    std::snprintf(line, sizeof line, "%05x=%d\n", k, k % 10);
    text += line;
  }
  return text;
}

// The baseline: the file's bytes read whole, as the store reads them before it parses.
void ReadBytes(benchmark::State& state, const std::string& path) {
  std::vector<char> buffer(1 << 16);
  for (auto _ : state) {
    std::string content;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;) {
      content.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(fd);
    benchmark::DoNotOptimize(content.data());
  }
}

void Parse(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    FileSettingsStore store(path);
    benchmark::DoNotOptimize(store.Read("Pikrim_Pw", "Setting", "1D4BF", ""));
  }
}

void Register(const std::string& name, auto&& body) {
  RegisterForMedian(name, body, benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder =
      (std::filesystem::temp_directory_path() / "pikrim-bench-settings-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::fprintf(stderr, "could not make a folder\n");
    return 1;
  }
  const std::string path = folder + "/settings";
  const std::string text = SettingsText();
  std::ofstream(path, std::ios::binary) << text;
  if (text.size() > FileSettingsStore::kLargestFile ||
      !FileSettingsStore(path).ReadFailure().empty()) {
    std::fprintf(stderr, "the file of %zu bytes is not read whole\n", text.size());
    return 1;
  }
  const std::string baseline = "read_bytes_" + std::to_string(kKeys) + "_keys";
  const std::string figure = "parse_" + std::to_string(kKeys) + "_keys";
  Register(baseline, [&](benchmark::State& st) { ReadBytes(st, path); });
  Register(figure, [&](benchmark::State& st) { Parse(st, path); });

  benchmark::Initialize(&argc, argv);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::filesystem::remove_all(folder);
  const auto time = reporter.medians.find(figure), base = reporter.medians.find(baseline);
  if (time != reporter.medians.end() && base != reporter.medians.end()) {
    std::printf("ms %s %.2f\nratio %s %.2f\n", figure.c_str(), time->second, figure.c_str(),
                time->second / base->second);
  }
  benchmark::Shutdown();
  return 0;
}
