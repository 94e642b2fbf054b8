// A folder tree in a fresh temporary folder, removed with everything in it
// when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempTree {
 public:
  TempTree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pikrim-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    root_ = pattern;
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;
  ~TempTree() {
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root_, ignored);
  }

  // The path below the tree's root ("" for the root itself), without a final "/".
  std::string Path(const std::string& below = "") const {
    return below.empty() ? root_ : root_ + "/" + below;
  }

  void AddFolder(const std::string& below) const {
    std::filesystem::create_directories(Path(below));
  }

  void AddFile(const std::string& below, const std::string& bytes = "x") const {
    std::filesystem::create_directories(std::filesystem::path(Path(below)).parent_path());
    std::ofstream(Path(below), std::ios::binary) << bytes;
  }

 private:
  std::string root_;
};
