/*
 * Reduces the many files of a theme's icon to one list entry. Examine filters each path, derives a
 * key and a size from its folders, and keeps the best file so far in choices_, with choiceOf_
 * mapping the key to its index there. Nothing is written while paths are examined; Finish writes
 * the choices and resets the state, so it must come after the last Examine of a scan.
 */
#include "iconlist/theme_icons.h"

#include <algorithm>
#include <array>
#include <span>

#include "iconlist/list_record.h"

namespace {

constexpr std::array<std::string_view, 4> kThemeIconKinds = {"PNG", "SVG", "XPM", "ICO"};
constexpr std::string_view kSymbolicMark = ".symbolic";
constexpr std::array<std::string_view, 3> kSymbolicEndings = {"-symbolic", "-symbolic-rtl",
                                                              "-symbolic-ltr"};

std::vector<std::string_view> NamesOf(std::string_view path) {
  std::vector<std::string_view> names;
  // Empty parts are skipped, so "/a//b/" gives "a" and "b". The views point into path and must not
  // outlive it.
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// Whether the root is an "icons" folder (or the home's ".icons"), whose first level are themes.
bool HoldsThemes(std::string_view root) {
  const std::vector<std::string_view> names = NamesOf(root);
  return !names.empty() && (names.back() == "icons" || names.back() == ".icons");
}

// The file's name without the kind and the dot before it.
std::string_view WithoutKind(std::string_view fileName) {
  std::string_view name =
      fileName.substr(0, fileName.size() - std::min<std::size_t>(3, fileName.size()));
  if (name.ends_with('.')) name.remove_suffix(1);
  return name;
}

}  // namespace

bool IsThemeIconKind(std::string_view path) {
  // Only the last three characters are compared, so no dot is required before them.
  if (path.size() < 3) return false;
  std::string last(path.substr(path.size() - 3));
  for (char& c : last) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return std::find(kThemeIconKinds.begin(), kThemeIconKinds.end(), last) != kThemeIconKinds.end();
}

std::string_view ThemeIconName(std::string_view fileName) {
  std::string_view name = WithoutKind(fileName);
  if (name.ends_with(kSymbolicMark)) name.remove_suffix(kSymbolicMark.size());
  return name;
}

bool IsSymbolicIcon(std::string_view fileName) {
  // Tested on the name before ThemeIconName strips the mark, which would otherwise hide it.
  if (WithoutKind(fileName).ends_with(kSymbolicMark)) return true;
  const std::string_view name = ThemeIconName(fileName);
  return std::any_of(kSymbolicEndings.begin(), kSymbolicEndings.end(),
                     [name](std::string_view ending) { return name.ends_with(ending); });
}

ThemeIconRule::ThemeIconRule(Files& files, std::vector<std::string> roots, int wantedEdge)
    : files_(files), roots_(std::move(roots)), wantedEdge_(wantedEdge) {}

ThemeIconRule::Identity ThemeIconRule::IdentityOf(std::string_view path) const {
  std::string_view below = path;
  bool themes = false;
  // The first root that matches wins, so the order of roots_ matters where one lies inside
  // another.
  for (const std::string& root : roots_) {
    if (path.starts_with(root)) {
      below = path.substr(root.size());
      themes = HoldsThemes(root);
      break;
    }
  }
  std::vector<std::string_view> names = NamesOf(below);
  const std::string_view fileName = names.empty() ? std::string_view() : names.back();
  if (!names.empty()) names.pop_back();
  std::string_view theme;
  std::span<const std::string_view> folders(names);
  // Below the root "/x/icons/", "hicolor/48x48/apps/foo.png" gives the key "hicolor/foo" and the
  // size 48 from the remaining folders. Without a theme the key is "/foo".
  if (themes && !folders.empty()) {
    theme = folders.front();
    folders = folders.subspan(1);
  }
  return {std::string(theme).append("/").append(ThemeIconName(fileName)), SizeOfFolders(folders)};
}

IconFileRule::Verdict ThemeIconRule::Examine(const std::string& path, IconListWriter*) {
  if (!IsThemeIconKind(path)) return Verdict::Passed;
  const std::string trimmed(TrimBlanks(path));
  if (!files_.EncodeRecordPath(trimmed)) return Verdict::Passed;
  // A symbolic icon is a one-colour glyph the desktop recolours to its text: drawn as it is,
  // it shows as a dark grey shape, all but lost on a dark background.
  if (IsSymbolicIcon(std::string_view(trimmed).substr(trimmed.rfind('/') + 1))) {
    return Verdict::Passed;
  }
  Identity identity = IdentityOf(trimmed);
  // Counts files that lose to an earlier choice too, so the numbers follow the scan's order but
  // may have gaps.
  const std::size_t met = met_++;
  const auto [found, isNew] = choiceOf_.try_emplace(std::move(identity.key), choices_.size());
  if (isNew) {
    choices_.push_back({trimmed, identity.size, met});
    return Verdict::Found;
  }
  // A better file replaces the choice and its place, yet the verdict stays Passed because the icon
  // was already reported as Found.
  Choice& choice = choices_[found->second];
  if (ShowsIconBetter(identity.size, choice.size, wantedEdge_))
    choice = {trimmed, identity.size, met};
  return Verdict::Passed;
}

void ThemeIconRule::Finish(IconListWriter* list) {
  // Replacements leave choices_ out of order: if icon A is met at 0, B at 1 and a better A at 2, B
  // is written before A.
  std::sort(choices_.begin(), choices_.end(),
            [](const Choice& a, const Choice& b) { return a.met < b.met; });
  for (const Choice& choice : choices_) {
    if (list == nullptr || list->Write(choice.path) == IconListWriter::Outcome::Failed) break;
  }
  // Both are cleared together, since choiceOf_ holds indices into choices_; this happens even when
  // list is null or a write failed.
  choiceOf_.clear();
  choices_.clear();
  met_ = 0;
}
