/*
 * Reads an icon's size from its folder names and ranks two sizes for a wanted one. SizeOfFolders
 * asks SizeOfFolder name by name, and ShowsIconBetter compares the ranks RankOf gives.
 */
#include "iconlist/theme_icon_size.h"

#include <charconv>
#include <tuple>

namespace {

// A whole number of one to four digits filling the text; 0 otherwise.
int EdgeOf(std::string_view digits) {
  // The first character is checked because from_chars would accept a minus sign. Four digits at
  // most keep edge times scale within int: 9999 * 9999 is 99980001.
  if (digits.empty() || digits.size() > 4 || digits.front() < '0' || digits.front() > '9') return 0;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

// Lower ranks show the icon better: the class of the size, then its distance.
std::tuple<int, int> RankOf(ThemeIconSize size, int wanted) {
  // For 48 wanted: 64 ranks (0, 16), 256 (0, 208), scalable (1, 0), 32 (2, 16) and unknown (3, 0).
  switch (size.kind) {
    case ThemeIconSize::Kind::Fixed:
      return size.edge >= wanted ? std::tuple(0, size.edge - wanted)
                                 : std::tuple(2, wanted - size.edge);
    case ThemeIconSize::Kind::Scalable:
      return {1, 0};
    case ThemeIconSize::Kind::Unknown:
      break;
  }
  return {3, 0};
}

}  // namespace

ThemeIconSize SizeOfFolder(std::string_view name) {
  if (name.starts_with("scalable")) return {ThemeIconSize::Kind::Scalable, 0};
  std::string_view edgeText = name;
  int scale = 1;
  // "48x48@2x" splits into "48x48" and "2x"; the scale becomes 2 and the edge 48 * 2 = 96.
  if (const std::size_t at = name.find('@'); at != std::string_view::npos) {
    std::string_view scaleText = name.substr(at + 1);
    if (scaleText.ends_with('x')) scaleText.remove_suffix(1);
    scale = EdgeOf(scaleText);
    edgeText = name.substr(0, at);
  }
  if (const std::size_t x = edgeText.find('x'); x != std::string_view::npos) {
    // The second number must be valid but is not used further: "48x32" gives 48.
    if (EdgeOf(edgeText.substr(x + 1)) == 0) return {};
    edgeText = edgeText.substr(0, x);
  }
  const int edge = EdgeOf(edgeText);
  if (edge == 0 || scale == 0) return {};
  return {ThemeIconSize::Kind::Fixed, edge * scale};
}

ThemeIconSize SizeOfFolders(std::span<const std::string_view> names) {
  for (const std::string_view name : names) {
    const ThemeIconSize size = SizeOfFolder(name);
    if (size.kind != ThemeIconSize::Kind::Unknown) return size;
  }
  return {};
}

bool ShowsIconBetter(ThemeIconSize a, ThemeIconSize b, int wanted) {
  return RankOf(a, wanted) < RankOf(b, wanted);
}
