// The file services on a POSIX system. Paths are the system's own ("/"
// between names), UTF-8 as the desktop names its files; list records hold a
// path's bytes as they are. The scan's "drives" are folders given at
// construction (the desktop's icon folders), each a fixed drive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

class PosixFiles final : public Files {
 public:
  // roots: the folders the scan walks, in its order, each ending in "/";
  // listFolder: where the icon list lives (created with its parents as needed).
  PosixFiles(std::vector<std::string> roots, std::string listFolder);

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
  // The path itself when it fits a record (at most 255 bytes); a longer one
  // is left out rather than cut into the name of some other file.
  std::optional<std::string> EncodeRecordPath(const std::string& path) override;
  void DecodeRecordPath(std::string_view bytes, std::string& into) override { into.assign(bytes); }
  // The roots, each ended by a NUL.
  std::string DriveList() override;
  // Fixed for a root that is a folder now, NoRootDir otherwise.
  DriveType TypeOfDrive(const std::string& root) override;
  // The folder's entries sorted by their bytes, so every scan meets them in
  // the same order; see posix_files.cpp for the attributes they carry.
  std::unique_ptr<FolderListing> ListFolder(const std::string& folder) override;
  // Local folders answer at once.
  std::unique_ptr<DriveProbe> ProbeRoot(const std::string& root) override;

 private:
  std::vector<std::string> roots_;
  std::string listFolder_;
};
