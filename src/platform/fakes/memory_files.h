// A virtual file tree in memory for tests and the render tool, with faults a
// test can arrange: folders where nothing may be created, files that cannot
// be opened, measured, written or deleted, paths the code page cannot hold,
// listings that break off, drives of every type and roots that answer late
// or never. Names are matched without regard to ASCII case, as on Windows;
// a folder lists its entries in the order they were added.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

struct FileFaults {
  bool open = false;    // cannot be opened or created (locked by another program)
  bool length = false;  // opens, but its length cannot be read
  bool write = false;   // opens, but every write fails
  bool remove = false;  // cannot be deleted, moved or replaced
  // The disk is full at this length: a write reaching beyond it puts down the
  // bytes that fit and fails. -1: no limit.
  std::int64_t fullAt = -1;
  // A folder's listing fails after giving this many of its entries (0: at
  // once; "." and ".." not counted); -1: it never fails.
  int listFailsAfter = -1;
};

class MemoryFiles : public Files {
 public:
  // Both folders are created, with their parents.
  explicit MemoryFiles(std::string programFolder = "C:\\Program Files\\Pikrim",
                       std::optional<std::string> localAppData = "C:\\Users\\user\\AppData\\Local");

  // Files
  std::string ProgramFolder() override { return programFolder_; }
  std::optional<std::string> LocalAppDataFolder() override { return localAppData_; }
  std::optional<std::string> IconListFolder() override { return std::nullopt; }
  bool CanOpenForReading(const std::string& path) override;
  std::unique_ptr<RandomAccessFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<RandomAccessFile> CreateEmpty(const std::string& path) override;
  bool Delete(const std::string& path) override;
  bool CreateFolder(const std::string& path) override;
  bool Replace(const std::string& from, const std::string& to) override;
  std::optional<std::string> EncodeRecordPath(const std::string& path) override;
  void DecodeRecordPath(std::string_view bytes, std::string& into) override { into.assign(bytes); }
  std::string DriveList() override;
  DriveType TypeOfDrive(const std::string& root) override;
  std::unique_ptr<FolderListing> ListFolder(const std::string& folder) override;
  std::unique_ptr<DriveProbe> ProbeRoot(const std::string& root) override;
  std::string LastFailure() override { return lastFailure_; }
  std::unique_ptr<ListLock> TryLockList(const std::string& listPath) override;
  std::string ProgressOfListLock(const std::string& listPath) override;

  // What a test arranges
  void AddFolder(const std::string& path);                   // with its parents
  void AddFile(const std::string& path, std::string bytes);  // with its folders
  // A drive in the drive list (after those added before), its root folder created.
  void AddDrive(const std::string& root, DriveType type);
  // The attribute value a listing gives for the entry (folders: Directory,
  // files: Archive, unless set here).
  void SetAttributes(const std::string& path, std::uint32_t attributes);
  // Nothing can be created directly in this folder.
  void DenyCreateIn(const std::string& folder);
  void SetFaults(const std::string& path, FileFaults faults);
  // The code page cannot hold this path; shortName, when given, is the name it can hold.
  void SetUnencodable(const std::string& path, std::optional<std::string> shortName = {});
  // A probe of this root answers only once asked this many times; never when empty.
  void SetRootAnswersAfter(const std::string& root, std::optional<int> polls);
  // Another process holds the list's lock, sharing `progress`, and lets it go
  // once asked for it this many times (never when empty); `meanwhile` then runs,
  // as that process's last act.
  void HoldListLockElsewhere(std::optional<int> tries, std::string progress,
                             std::function<void()> meanwhile = {});

  // What a test reads back
  bool IsFile(const std::string& path) const;
  bool IsFolder(const std::string& path) const;
  std::optional<std::string> Contents(const std::string& path) const;
  // How often a folder was listed.
  int ListingsOf(const std::string& folder) const;
  // Whether this program holds the list's lock now.
  bool ListLockHeld() const { return lockHeld_; }
  // The progress this program shared last through the list's lock.
  const std::string& SharedProgress() const { return sharedProgress_; }

 private:
  friend class MemoryFile;
  struct Node {
    bool folder = false;
    std::string name;  // as it was given, for listings
    std::string bytes;
    std::uint32_t attributes = 0;
    std::vector<std::string> children;  // keys, in the order they were added
  };

  static std::string KeyOf(const std::string& path);
  static std::optional<std::string> ParentKeyOf(const std::string& key);
  static std::string NameOf(const std::string& path);
  const Node* Find(const std::string& key) const;
  Node* Find(const std::string& key);
  FileFaults FaultsOf(const std::string& key) const;
  bool MayCreate(const std::string& key) const;
  // Puts the node under its key and into its parent's entries when it is new there.
  void Insert(const std::string& key, Node node);
  void Erase(const std::string& key);

  std::string programFolder_;
  std::optional<std::string> localAppData_;
  std::map<std::string, Node> nodes_;
  std::map<std::string, FileFaults> faults_;
  std::set<std::string> denied_;
  std::map<std::string, std::optional<std::string>> unencodable_;
  std::vector<std::pair<std::string, DriveType>> drives_;
  std::map<std::string, std::optional<int>> rootAnswers_;
  std::map<std::string, int> listings_;
  std::string lastFailure_;
  std::map<std::string, int> openFiles_;  // how many are open, by key
  bool lockHeld_ = false;
  std::optional<int> lockTriesElsewhere_ = 0;  // 0: nobody else holds it
  std::string progressElsewhere_;
  std::function<void()> whenReleasedElsewhere_;
  std::string sharedProgress_;
};
