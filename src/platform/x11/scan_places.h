// The places the scan walks on a POSIX system, as its drives: the desktop's
// icon folders first; then where Windows programs are kept, as fixed drives:
// the "drive_c" of every Wine prefix and the mounted Windows volumes (NTFS,
// FAT, exFAT); then the mounted network shares (CIFS, NFS) as network drives.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/x11/mount_table.h"

struct ScanPlace {
  std::string root;  // ends in "/"
  DriveType type;    // Fixed, or Remote for a place on a network share
};

struct ScanPlaces {
  std::vector<ScanPlace> places;
  // Folders (without a final "/") that the walk of a place does not enter,
  // as on Windows it does not enter a volume mounted in a folder: the mount
  // points and the roots of the places. Each is walked as a place of its own
  // or not at all, so no file is met twice and a share is never reached
  // without its root being probed first.
  std::vector<std::string> boundaries;
};

// The roots as fixed places, nothing out of bounds.
ScanPlaces FixedPlaces(std::vector<std::string> roots);

enum class VolumeKind { Other, Windows, Network };
// ntfs, ntfs3, fuseblk, fuse.ntfs-3g, vfat, msdos, exfat are Windows volumes;
// cifs, smb3, nfs, nfs4 network shares.
VolumeKind KindOfVolume(std::string_view type);

// An absolute path with repeated "/", "." names and the final "/" taken out
// ("/" itself stays); ".." stays, since a link may stand before it. Empty
// for a relative path.
std::string LexicalPath(std::string_view path);

// Whether the absolute, lexical path lies on a network share: on or below
// the mount point of one.
bool IsOnNetwork(std::string_view path, const std::vector<Mount>& mounts);

// ~/.wine, then $WINEPREFIX when it is set, absolute and another folder;
// lexical paths. Wine takes no relative prefix.
std::vector<std::string> WinePrefixes(const std::optional<std::string>& home,
                                      const std::optional<std::string>& winePrefix);

// The icon folders as given, then the Wine prefixes' "drive_c" and the
// Windows volumes in the table's order, then the network shares in the
// table's order. A place on a network share is a network drive wherever it
// stands. Each root once; a mount point mounted over again counts as what
// was mounted last.
ScanPlaces ScanPlacesOf(const std::vector<std::string>& iconFolders,
                        const std::vector<std::string>& winePrefixes,
                        const std::vector<Mount>& mounts);

// The places of this process: its mounts, $WINEPREFIX and home. A prefix on
// a local disk is taken through its links (so a link to ~/.wine is ~/.wine);
// one on a share is taken as written, since asking the share could hang.
ScanPlaces ProcessScanPlaces(const std::vector<std::string>& iconFolders,
                             const std::optional<std::string>& home);
