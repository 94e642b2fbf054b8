// The icons of the desktop's icon themes, as the scan lists them on a POSIX
// system. Every PNG, SVG, XPM or ICO file below an icon folder counts as one
// icon, except the symbolic ones (one-colour glyphs, see IsSymbolicIcon); the
// list holds one file per icon name and theme, the one of the size that shows
// best at the display's icon size, so the grid does not show the same icon at
// eight sizes.
//
// Below an "icons" or ".icons" folder the theme is the first folder (a file
// directly in it belongs to no theme); a "pixmaps" folder holds no themes.
// Files of no theme are one theme together. A theme of the same name in
// several icon folders is one theme, the folder scanned first winning a tie.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "iconlist/scan.h"
#include "iconlist/theme_icon_size.h"
#include "platform/files.h"

// Whether the last three characters, upper-cased, are PNG, SVG, XPM or ICO.
bool IsThemeIconKind(std::string_view path);

// The icon name of a file: its name without the kind and the dot before it,
// and without the ".symbolic" of a symbolic icon's PNG form.
std::string_view ThemeIconName(std::string_view fileName);

// Whether the file is a symbolic icon: its icon name ends in "-symbolic", or
// in "-symbolic-rtl" or "-symbolic-ltr" (the forms for one writing direction),
// or it carries the ".symbolic" of the PNG form made of such an icon.
bool IsSymbolicIcon(std::string_view fileName);

class ThemeIconRule final : public IconFileRule {
 public:
  // roots: the icon folders, each ending in "/"; wantedEdge: the display's icon size in pixels.
  ThemeIconRule(Files& files, std::vector<std::string> roots, int wantedEdge);

  // Found for the first file of an icon name and theme. A path that no
  // record could hold is passed over, so another file of the icon can serve.
  Verdict Examine(const std::string& path, IconListWriter* list) override;
  // Writes the chosen file of every icon, in the order the scan met those
  // files, and starts afresh; a failed write ends the list there.
  void Finish(IconListWriter* list) override;

 private:
  struct Choice {
    std::string path;
    ThemeIconSize size;
    std::size_t met = 0;  // the file's place among the icon files the scan met
  };

  // The theme and icon name of a path below one of the roots, and the size its folders give.
  struct Identity {
    std::string key;  // theme, "/", icon name
    ThemeIconSize size;
  };
  Identity IdentityOf(std::string_view path) const;

  Files& files_;
  std::vector<std::string> roots_;
  int wantedEdge_;
  std::unordered_map<std::string, std::size_t> choiceOf_;  // by key, into choices_
  std::vector<Choice> choices_;
  std::size_t met_ = 0;
};
