/*
 * Checks the size LastLevelCacheBytes finds in a folder laid out like sysfs. Each case writes its
 * entries into a CacheFolder under the temporary directory, passes the root to the function and
 * compares the bytes; the folder goes when its object does.
 */
#include "platform/linux/cache_size.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct CacheEntry {
  std::string type, level, size;
};

// A folder of cpu0's caches as sysfs lays it out: index0, index1, ...
class CacheFolder {
 public:
  explicit CacheFolder(const std::vector<CacheEntry>& entries)
      : root_(std::filesystem::temp_directory_path() /
              ("pikrim-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + std::to_string(counter_++))) {
    // Without entries not even the root is made, so the case "nothing told" reads a folder that
    // does not exist.
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::filesystem::path folder = root_ / ("index" + std::to_string(i));
      std::filesystem::create_directories(folder);
      // Each stream is a temporary, closed at the end of its statement, so the files are complete
      // before the function reads them.
      std::ofstream(folder / "type") << entries[i].type << '\n';
      std::ofstream(folder / "level") << entries[i].level << '\n';
      std::ofstream(folder / "size") << entries[i].size << '\n';
    }
  }
  ~CacheFolder() { std::filesystem::remove_all(root_); }
  std::string Root() const { return root_.string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path root_;
};

TEST(LastLevelCache, IsTheHighestLevelsSizeAsSysfsGivesIt) {
  struct Case {
    const char* what;
    std::vector<CacheEntry> entries;
    std::size_t bytes;
  };
  // 32768K is 32768 * 1024 bytes, or 32 << 20. An unreadable size at level 3 falls back to the 32K
  // of level 1, and an instruction cache does not count even when it is the only one.
  const std::vector<Case> cases = {
      {"a complex's L3",
       {{"Data", "1", "32K"},
        {"Instruction", "1", "32K"},
        {"Unified", "2", "512K"},
        {"Unified", "3", "32768K"}},
       32u << 20},
      {"no L3", {{"Data", "1", "48K"}, {"Unified", "2", "2M"}}, 2u << 20},
      {"an instruction cache alone", {{"Instruction", "2", "64K"}}, 0},
      {"a size it cannot read", {{"Data", "1", "32K"}, {"Unified", "3", "lots"}}, 32u << 10},
      {"nothing told", {}, 0},
  };
  for (const Case& c : cases) {
    const CacheFolder folder(c.entries);
    EXPECT_EQ(LastLevelCacheBytes(folder.Root()), c.bytes) << c.what;
  }
}

}  // namespace
