// A virtual file tree in memory for tests and the render tool, with faults a
// test can arrange: folders where nothing may be created, files that cannot
// be opened, measured, written or deleted, paths the code page cannot hold.
// Names are matched without regard to ASCII case, as on Windows.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/files.h"

struct FileFaults {
  bool open = false;    // cannot be opened or created (locked by another program)
  bool length = false;  // opens, but its length cannot be read
  bool write = false;   // opens, but every write fails
  bool remove = false;  // cannot be deleted
};

class MemoryFiles : public Files {
 public:
  // Both folders are created, with their parents.
  explicit MemoryFiles(std::string programFolder = "C:\\Program Files\\Pikrim",
                       std::optional<std::string> localAppData = "C:\\Users\\user\\AppData\\Local");

  // Files
  std::string ProgramFolder() override { return programFolder_; }
  std::optional<std::string> LocalAppDataFolder() override { return localAppData_; }
  bool CanOpenForReading(const std::string& path) override;
  std::unique_ptr<RandomAccessFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<RandomAccessFile> CreateEmpty(const std::string& path) override;
  bool Delete(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  std::optional<std::string> EncodeRecordPath(const std::string& path) override;
  std::string DecodeRecordPath(std::string_view bytes) override { return std::string(bytes); }

  // What a test arranges
  void AddFolder(const std::string& path);                   // with its parents
  void AddFile(const std::string& path, std::string bytes);  // with its folders
  // Nothing can be created directly in this folder.
  void DenyCreateIn(const std::string& folder);
  void SetFaults(const std::string& path, FileFaults faults);
  // The code page cannot hold this path; shortName, when given, is the name it can hold.
  void SetUnencodable(const std::string& path, std::optional<std::string> shortName = {});

  // What a test reads back
  bool IsFile(const std::string& path) const;
  bool IsFolder(const std::string& path) const;
  std::optional<std::string> Contents(const std::string& path) const;

 private:
  friend class MemoryFile;
  struct Node {
    bool folder = false;
    std::string bytes;
  };

  static std::string KeyOf(const std::string& path);
  static std::optional<std::string> ParentKeyOf(const std::string& key);
  const Node* Find(const std::string& key) const;
  Node* Find(const std::string& key);
  FileFaults FaultsOf(const std::string& key) const;
  bool MayCreate(const std::string& key) const;

  std::string programFolder_;
  std::optional<std::string> localAppData_;
  std::map<std::string, Node> nodes_;
  std::map<std::string, FileFaults> faults_;
  std::set<std::string> denied_;
  std::map<std::string, std::optional<std::string>> unencodable_;
};
