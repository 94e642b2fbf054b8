// Icons for tests and the render tool: every file is given a number of icons,
// and icon i of a file is a distinct pattern that tells files and indices apart.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/icon_source.h"

class SyntheticIcons : public IconSource {
 public:
  // The file holds `count` icons (an ".ico" file is drawn as one icon file).
  void AddFile(const std::string& path, int count) { counts_[path] = count; }
  // Icon files that exist but cannot be loaded.
  void AddBrokenIconFile(const std::string& path) { counts_[path] = -1; }

  int CountIcons(const std::string& path) override;
  bool DrawIcon(const std::string& path, int index, Surface& target) override;
  bool DrawIconFile(const std::string& path, Surface& target) override;

  // The colour that icon `index` of `path` is drawn in.
  static Pixel IconColor(const std::string& path, int index);
  // Every icon drawn so far: file and index.
  const std::vector<std::pair<std::string, int>>& Drawn() const { return drawn_; }
  // False: icons are still drawn but no longer logged (long runs, whose log would grow).
  void SetKeepDrawn(bool keep) { keepDrawn_ = keep; }

 private:
  std::map<std::string, int> counts_;
  std::vector<std::pair<std::string, int>> drawn_;
  bool keepDrawn_ = true;
};
