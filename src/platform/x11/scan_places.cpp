/*
 * Builds the scan's ordered roots from the mount table, the icon folders and the Wine prefixes.
 * ProcessScanPlaces gathers the mounts and the environment and hands them to ScanPlacesOf, which
 * works on its arguments alone and asks the disk nothing. There the table is cut to one entry a
 * mount point, and a PlaceList drops repeated folders and groups the rest. Folders are compared as
 * text, so a path has to be in LexicalPath's form before it is compared.
 */
#include "platform/x11/scan_places.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <map>
#include <span>

namespace {

constexpr std::array<std::string_view, 7> kWindowsVolumeTypes = {
    "ntfs", "ntfs3", "fuseblk", "fuse.ntfs-3g", "vfat", "msdos", "exfat"};
constexpr std::array<std::string_view, 4> kNetworkShareTypes = {"cifs", "smb3", "nfs", "nfs4"};

bool IsAmong(std::string_view type, std::span<const std::string_view> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// Whether path is folder or lies below it; both lexical.
bool IsAtOrBelow(std::string_view path, std::string_view folder) {
  if (!path.starts_with(folder)) return false;
  // The character after the folder must be "/": "/mnt/ab" starts with "/mnt/a" but is not below
  // it. "/" needs its own case, since in "/home" the character at index 1 is "h".
  return path.size() == folder.size() || folder == "/" || path[folder.size()] == '/';
}

// The mounts once each, in the order first mounted, each of the kind mounted there last.
std::vector<Mount> VisibleMounts(const std::vector<Mount>& mounts) {
  // The first pass leaves each point's last type; the second takes a point at its first appearance
  // and erases it, so later mounts there are skipped. ext4 on /a, vfat on /b, then cifs on /a
  // gives /a as cifs, then /b as vfat.
  std::map<std::string, std::string> lastType;
  for (const Mount& mount : mounts) lastType[LexicalPath(mount.point)] = mount.type;
  std::vector<Mount> visible;
  for (const Mount& mount : mounts) {
    const std::string point = LexicalPath(mount.point);
    const auto type = lastType.find(point);
    if (type == lastType.end()) continue;
    visible.push_back({point, type->second});
    lastType.erase(type);
  }
  return visible;
}

// The places in the order they are walked: the icon folders, then the fixed
// places, then the network ones, each in the order added.
class PlaceList {
 public:
  explicit PlaceList(const std::vector<Mount>& mounts) : mounts_(mounts) {}

  // Adds an icon folder; root is how its rule writes it.
  void AddIconFolder(std::string root) {
    const std::string folder = LexicalPath(root);
    // A relative root has an empty lexical form, which IsNew refuses.
    if (IsNew(folder)) icons_.push_back({std::move(root), TypeAt(folder, DriveType::Fixed)});
  }

  // Adds a place at folder (lexical, without a final "/") unless one is there already.
  void Add(const std::string& folder, DriveType type) {
    if (!IsNew(folder)) return;
    // TypeAt can overrule the type asked for: a "drive_c" on a share turns Remote here and so
    // joins the network places.
    ScanPlace place{folder == "/" ? folder : folder + "/", TypeAt(folder, type)};
    (place.type == DriveType::Remote ? remote_ : fixed_).push_back(std::move(place));
  }

  // Moves the icon folders and boundaries out, so it is called once, after the last place is
  // added.
  ScanPlaces Take() {
    ScanPlaces places{std::move(icons_), std::move(boundaries_)};
    places.places.insert(places.places.end(), fixed_.begin(), fixed_.end());
    places.places.insert(places.places.end(), remote_.begin(), remote_.end());
    // Mounts of every kind become boundaries, also those that are no place. A Windows volume's
    // point is then in the list twice; sorting brings equal ones together, as std::unique drops
    // only neighbours.
    for (const Mount& mount : mounts_) places.boundaries.push_back(mount.point);
    std::sort(places.boundaries.begin(), places.boundaries.end());
    places.boundaries.erase(std::unique(places.boundaries.begin(), places.boundaries.end()),
                            places.boundaries.end());
    return places;
  }

 private:
  // Whether no place is at folder yet; if so, folder is one of them from now on.
  bool IsNew(const std::string& folder) {
    // The first to claim a folder keeps it, so the order of the calls decides: an icon folder that
    // is also a mount point stays an icon folder.
    if (folder.empty() ||
        std::find(boundaries_.begin(), boundaries_.end(), folder) != boundaries_.end()) {
      return false;
    }
    boundaries_.push_back(folder);
    return true;
  }

  DriveType TypeAt(const std::string& folder, DriveType type) const {
    return IsOnNetwork(folder, mounts_) ? DriveType::Remote : type;
  }

  // A reference: the vector must outlive the list, as the local one in ScanPlacesOf does.
  const std::vector<Mount>& mounts_;
  std::vector<ScanPlace> icons_, fixed_, remote_;
  std::vector<std::string> boundaries_;  // the places' folders so far
};

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing comes back as an empty string, which WinePrefixes drops because
  // LexicalPath gives nothing for it.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// The path through its links when the system can resolve it; as it is otherwise.
std::string Resolved(const std::string& path) {
  char buffer[PATH_MAX];
  if (realpath(path.c_str(), buffer) == nullptr) return path;
  return buffer;
}

}  // namespace

ScanPlaces FixedPlaces(std::vector<std::string> roots) {
  ScanPlaces fixed;
  for (std::string& root : roots) fixed.places.push_back({std::move(root), DriveType::Fixed});
  return fixed;
}

VolumeKind KindOfVolume(std::string_view type) {
  if (IsAmong(type, kWindowsVolumeTypes)) return VolumeKind::Windows;
  if (IsAmong(type, kNetworkShareTypes)) return VolumeKind::Network;
  return VolumeKind::Other;
}

std::string LexicalPath(std::string_view path) {
  if (!path.starts_with('/')) return {};
  std::string lexical;
  for (std::size_t start = 0; start < path.size();) {
    // Without a further "/" find gives npos, cut here to the path's size so the last name ends
    // there. "//a/./b/" yields two empty names, "a", "." and "b", and so "/a/b".
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    if (!name.empty() && name != ".") lexical.append("/").append(name);
    start = end + 1;
  }
  return lexical.empty() ? "/" : lexical;
}

bool IsOnNetwork(std::string_view path, const std::vector<Mount>& mounts) {
  // ProcessScanPlaces passes the table unreduced, so a share covered by a later local mount at the
  // same point is ruled out here. A local volume mounted below a share still counts as on the
  // network.
  for (const Mount& mount : VisibleMounts(mounts)) {
    if (KindOfVolume(mount.type) == VolumeKind::Network && IsAtOrBelow(path, mount.point)) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> WinePrefixes(const std::optional<std::string>& home,
                                      const std::optional<std::string>& winePrefix) {
  std::vector<std::string> prefixes;
  const std::string homeFolder = home ? LexicalPath(*home) : std::string();
  if (!homeFolder.empty()) {
    // A home of "/" is left out of the joining, which would otherwise give "//.wine".
    prefixes.push_back((homeFolder == "/" ? std::string() : homeFolder) + "/.wine");
  }
  const std::string chosen = winePrefix ? LexicalPath(*winePrefix) : std::string();
  if (!chosen.empty() && std::find(prefixes.begin(), prefixes.end(), chosen) == prefixes.end()) {
    prefixes.push_back(chosen);
  }
  return prefixes;
}

ScanPlaces ScanPlacesOf(const std::vector<std::string>& iconFolders,
                        const std::vector<std::string>& winePrefixes,
                        const std::vector<Mount>& mounts) {
  const std::vector<Mount> visible = VisibleMounts(mounts);
  PlaceList list(visible);
  for (const std::string& folder : iconFolders) list.AddIconFolder(folder);
  for (const std::string& prefix : winePrefixes) {
    // Added ahead of the volumes, so one mounted right at a "drive_c" is not listed a second time.
    list.Add(LexicalPath(prefix + "/drive_c"), DriveType::Fixed);
  }
  for (const Mount& mount : visible) {
    if (KindOfVolume(mount.type) == VolumeKind::Windows) list.Add(mount.point, DriveType::Fixed);
  }
  for (const Mount& mount : visible) {
    if (KindOfVolume(mount.type) == VolumeKind::Network) list.Add(mount.point, DriveType::Remote);
  }
  return list.Take();
}

ScanPlaces ProcessScanPlaces(const std::vector<std::string>& iconFolders,
                             const std::optional<std::string>& home) {
  const std::vector<Mount> mounts = ProcessMounts();
  std::vector<std::string> prefixes = WinePrefixes(home, Variable("WINEPREFIX"));
  for (std::string& prefix : prefixes) {
    // The test stands before Resolved because realpath itself goes to the disk. Two prefixes may
    // come out equal; Add then drops the second one's "drive_c".
    if (!IsOnNetwork(prefix, mounts)) prefix = LexicalPath(Resolved(prefix));
  }
  return ScanPlacesOf(iconFolders, prefixes, mounts);
}
