// The scan of a generated tree on disk (100,000 files in 5,000 folders, 2,000
// of them of an icon kind, every one holding an icon), as a ratio to a plain
// recursive walk of the same tree in the same run. The scan runs in its window
// on the test host, labels, counters and the event pump after every entry
// included; the list is written in memory.
//
//   ms walk 61.2
//   ms scan 70.4
//   ratio scan_vs_walk 1.15
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "iconlist/scan_window.h"
#include "platform/fakes/memory_files.h"
#include "platform/fakes/test_host.h"

namespace {

constexpr int kTopFolders = 50;
constexpr int kSubfoldersEach = 99;  // 50 + 50 x 99 = 5,000 folders
constexpr int kFilesEach = 20;       // 100,000 files
constexpr int kCandidateEvery = 50;  // 2,000 files of an icon kind
constexpr int kRounds = 7;

const char* const kIconKinds[] = {".exe", ".dll", ".ico", ".cpl", ".scr", ".ani"};
const char* const kOtherKinds[] = {".txt", ".dat", ".png", ".htm"};

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Drive C: is a folder of the Linux file system, listed with readdir (the
// entry's type is the only attribute read); everything else, the list
// included, lives in memory.
class DiskDrive : public MemoryFiles {
 public:
  explicit DiskDrive(std::string base) : MemoryFiles("C:\\Pikrim", std::nullopt), base_(base) {}

  std::string DriveList() override { return std::string("C:\\\0", 4); }
  DriveType TypeOfDrive(const std::string& root) override {
    return root == "C:\\" ? DriveType::Fixed : DriveType::NoRootDir;
  }
  std::unique_ptr<FolderListing> ListFolder(const std::string& folder) override {
    std::string path = base_ + folder.substr(2);
    std::replace(path.begin(), path.end(), '\\', '/');
    return std::make_unique<Listing>(opendir(path.c_str()));
  }

 private:
  class Listing : public FolderListing {
   public:
    explicit Listing(DIR* dir) : dir_(dir) {}
    ~Listing() override {
      if (dir_) closedir(dir_);
    }
    Step Next(FolderEntry& entry) override {
      if (!dir_) return Step::Failed;
      const dirent* found = readdir(dir_);
      if (!found) return Step::End;
      entry.name = found->d_name;
      entry.attributes =
          found->d_type == DT_DIR ? FileAttribute::Directory : FileAttribute::Archive;
      return Step::Entry;
    }

   private:
    DIR* dir_;
  };

  std::string base_;
};

// Every file holds one icon.
class OneIconEach : public IconSource {
 public:
  int CountIcons(const std::string&) override { return 1; }
  bool DrawIcon(const std::string&, int, Surface&) override { return false; }
  bool DrawIconFile(const std::string&, Surface&) override { return false; }
};

void MakeFiles(const std::filesystem::path& folder, int& serial) {
  std::filesystem::create_directories(folder);
  for (int i = 0; i < kFilesEach; ++i, ++serial) {
    const bool candidate = serial % kCandidateEvery == 0;
    const char* kind = candidate ? kIconKinds[(serial / kCandidateEvery) % 6] : kOtherKinds[i % 4];
    char name[32];
    std::snprintf(name, sizeof name, "file%06d%s", serial, kind);
    const int fd = open((folder / name).c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd >= 0) close(fd);
  }
}

std::filesystem::path MakeTree() {
  std::string base = (std::filesystem::temp_directory_path() / "pikrim-bench-scan-XXXXXX").string();
  if (!mkdtemp(base.data())) return {};
  int serial = 0;
  for (int t = 0; t < kTopFolders; ++t) {
    const std::filesystem::path top = std::filesystem::path(base) / ("Top" + std::to_string(t));
    MakeFiles(top, serial);
    for (int s = 0; s < kSubfoldersEach; ++s) MakeFiles(top / ("Sub" + std::to_string(s)), serial);
  }
  return base;
}

// The baseline: every folder listed once, every entry looked at, folders entered.
std::int64_t Walk(Files& files, const std::string& folder) {
  const std::unique_ptr<FolderListing> listing = files.ListFolder(folder);
  std::vector<std::string> subfolders;
  std::int64_t count = 0;
  FolderEntry entry;
  while (listing->Next(entry) == FolderListing::Step::Entry) {
    if (entry.name == "." || entry.name == "..") continue;
    if (entry.attributes == FileAttribute::Directory) {
      subfolders.push_back(folder + entry.name + '\\');
    } else {
      ++count;
    }
  }
  for (const std::string& subfolder : subfolders) count += Walk(files, subfolder);
  return count;
}

double WalkMs(DiskDrive& drive) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(Walk(drive, "C:\\"));
  return Ms(std::chrono::steady_clock::now() - start);
}

double ScanMs(DiskDrive& drive, OneIconEach& icons) {
  TestHost host;
  bool listReady = false;
  ScanWindow window(host, drive, icons, listReady);
  const auto start = std::chrono::steady_clock::now();
  window.ShowModal();
  const double ms = Ms(std::chrono::steady_clock::now() - start);
  if (drive.Contents("C:\\ピクリム.pth").value_or("").size() != 255u * 2000) {
    std::fprintf(stderr, "the scan did not list the 2,000 files\n");
  }
  return ms;
}

}  // namespace

int main() {
  const std::filesystem::path tree = MakeTree();
  if (tree.empty()) {
    std::fprintf(stderr, "could not make the tree\n");
    return 1;
  }
  DiskDrive drive(tree.string());
  OneIconEach icons;
  WalkMs(drive);  // the tree is in the cache from here on
  std::vector<double> walks, scans;
  for (int round = 0; round < kRounds; ++round) {
    walks.push_back(WalkMs(drive));
    scans.push_back(ScanMs(drive, icons));
  }
  std::filesystem::remove_all(tree);
  const double walk = Median(walks), scan = Median(scans);
  std::printf("ms walk %.1f\nms scan %.1f\nratio scan_vs_walk %.2f\n", walk, scan, scan / walk);
  return 0;
}
