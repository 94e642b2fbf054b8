// The file services on a POSIX system. Paths are the system's own ("/"
// between names), UTF-8 as the desktop names its files; list records hold a
// path's bytes as they are. The scan's "drives" are the places given at
// construction (see scan_places.h).
#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/files.h"
#include "platform/x11/scan_places.h"

class PosixFiles final : public Files {
 public:
  // places: what the scan walks, in its order; listFolder: where the icon
  // list lives (created with its parents as needed).
  PosixFiles(ScanPlaces places, std::string listFolder);

  // The folder of the running program (from /proc/self/exe).
  std::string ProgramFolder() override;
  // None: the list has its own folder here.
  std::optional<std::string> LocalAppDataFolder() override { return std::nullopt; }
  std::optional<std::string> IconListFolder() override { return listFolder_; }
  bool CanOpenForReading(const std::string& path) override;
  std::unique_ptr<RandomAccessFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<RandomAccessFile> CreateEmpty(const std::string& path) override;
  bool Delete(const std::string& path) override;
  // Creates the folder and any missing parents.
  bool CreateFolder(const std::string& path) override;
  // rename(): the target is replaced in one step, never seen half-written.
  bool Replace(const std::string& from, const std::string& to) override;
  std::unique_ptr<RandomAccessFile> CreateTemporary(const std::string& path) override;
  std::string LastFailure() override { return lastFailure_; }
  // flock() on a file beside the list (see list_lock_file.h).
  std::unique_ptr<ListLock> TryLockList(const std::string& listPath) override;
  std::string ProgressOfListLock(const std::string& listPath) override;
  // The path itself when it fits a record (at most 255 bytes); a longer one
  // is left out rather than cut into the name of some other file.
  std::optional<std::string> EncodeRecordPath(const std::string& path) override;
  void DecodeRecordPath(std::string_view bytes, std::string& into) override { into.assign(bytes); }
  // The roots, each ended by a NUL.
  std::string DriveList() override;
  // A fixed place is Fixed when its root is a folder now, NoRootDir
  // otherwise; a network place is Remote without asking the share, which
  // might not answer. Any other root is NoRootDir.
  DriveType TypeOfDrive(const std::string& root) override;
  // The folder's entries sorted by their bytes, so every scan meets them in
  // the same order; see posix_files.cpp for the attributes they carry.
  std::unique_ptr<FolderListing> ListFolder(const std::string& folder) override;
  // Opens and reads the root on a thread of its own.
  std::unique_ptr<DriveProbe> ProbeRoot(const std::string& root) override;

 private:
  ScanPlaces places_;
  std::unordered_set<std::string> boundaries_;
  std::string listFolder_;
  std::string lastFailure_;
};
