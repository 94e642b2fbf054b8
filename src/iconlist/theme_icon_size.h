// The size of one file of a theme's icon, as its folder names tell it, and
// which of an icon's files the display is best served by.
#pragma once

#include <span>
#include <string_view>

struct ThemeIconSize {
  enum class Kind { Fixed, Scalable, Unknown };
  Kind kind = Kind::Unknown;
  int edge = 0;  // pixels, for Fixed

  bool operator==(const ThemeIconSize&) const = default;
};

// The size one folder name gives: "48x48" and "48" are 48 pixels, "48x48@2" (or
// "48x48@2x") holds images of 96; "scalable" (also "scalable-up-to-32") is Scalable;
// any other name tells nothing (Unknown).
ThemeIconSize SizeOfFolder(std::string_view name);

// The size the first telling folder gives, the outermost first; Unknown
// when none tells.
ThemeIconSize SizeOfFolders(std::span<const std::string_view> names);

// Whether a file of size a shows an icon at `wanted` pixels better than one
// of size b: a fixed size of at least `wanted`, the nearest first (shrinking
// loses little); then a scalable image; then a smaller fixed size, the
// largest first (enlarging blurs); an unknown size last. False when a and b
// serve equally, so the first file met keeps its place.
bool ShowsIconBetter(ThemeIconSize a, ThemeIconSize b, int wanted);
