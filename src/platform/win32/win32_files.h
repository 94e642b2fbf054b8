// The file services on Windows, over the wide API. Paths arrive as UTF-8 and
// go to the system as UTF-16; list records are in the system's ANSI code page.
#pragma once

#include <string>

#include "platform/files.h"

class Win32Files final : public Files {
 public:
  std::string ProgramFolder() override;
  std::optional<std::string> LocalAppDataFolder() override;
  std::optional<std::string> IconListFolder() override { return std::nullopt; }
  bool CanOpenForReading(const std::string& path) override;
  std::unique_ptr<RandomAccessFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<RandomAccessFile> CreateEmpty(const std::string& path) override;
  bool Delete(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  bool Replace(const std::string& from, const std::string& to) override;
  // The path in the ANSI code page when every character has its own code
  // there (no best-fit look-alikes, no default character); else its short
  // (8.3) name under the same test; else nothing.
  std::optional<std::string> EncodeRecordPath(const std::string& path) override;
  void DecodeRecordPath(std::string_view bytes, std::string& into) override;
  std::string DriveList() override;
  DriveType TypeOfDrive(const std::string& root) override;
  // FindFirstFileEx over "<folder>*".
  std::unique_ptr<FolderListing> ListFolder(const std::string& folder) override;
  std::unique_ptr<DriveProbe> ProbeRoot(const std::string& root) override;

 private:
  std::wstring decodedWide_;  // a record's path in UTF-16, kept for the next record
};
