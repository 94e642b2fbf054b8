// The file services of the icon list, the scan and the feed. Paths are UTF-8
// texts in the system's form (see path_form.h): on Windows drive letters and
// "\" between names, which the Win32 backend hands to the wide API; on a
// POSIX system "/" between names.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The attribute bits of a directory entry, as Windows numbers them.
namespace FileAttribute {
inline constexpr std::uint32_t ReadOnly = 0x1;
inline constexpr std::uint32_t Hidden = 0x2;
inline constexpr std::uint32_t System = 0x4;
inline constexpr std::uint32_t Directory = 0x10;
inline constexpr std::uint32_t Archive = 0x20;
inline constexpr std::uint32_t ReparsePoint = 0x400;
}  // namespace FileAttribute

// A drive's type, numbered as GetDriveType gives it.
enum class DriveType {
  Unknown = 0,
  NoRootDir = 1,
  Removable = 2,
  Fixed = 3,
  Remote = 4,
  CdRom = 5,
  RamDisk = 6,
};

struct FolderEntry {
  std::string name;  // the entry's own name, "." and ".." included where the system gives them
  std::uint32_t attributes = 0;
};

// One pass over a folder's entries, in the order the system gives them.
class FolderListing {
 public:
  enum class Step { Entry, End, Failed };
  virtual ~FolderListing() = default;
  // Fills entry with the next one; End after the last, Failed when the
  // listing broke off (the entries before it stand).
  virtual Step Next(FolderEntry& entry) = 0;
};

// Whether a drive's root has answered a listing started on another thread,
// so a drive that does not answer never holds up the caller.
class DriveProbe {
 public:
  virtual ~DriveProbe() = default;
  // True once the root has answered, whatever it answered.
  virtual bool Answered() = 0;
};

// An open file, read and written at byte offsets. Closed when destroyed.
class RandomAccessFile {
 public:
  virtual ~RandomAccessFile() = default;
  // The file's length in bytes; empty when it cannot be measured.
  virtual std::optional<std::uint64_t> Length() = 0;
  // Puts exactly `size` bytes from `offset` into `into`, reusing its storage;
  // false when the file holds fewer or the read fails (`into` then holds
  // nothing of use).
  virtual bool ReadAt(std::uint64_t offset, std::size_t size, std::string& into) = 0;
  // Writes the bytes at `offset`, growing the file as needed; false on failure.
  virtual bool WriteAt(std::uint64_t offset, std::string_view bytes) = 0;
  // Cuts or extends the file to `length` bytes; false on failure.
  virtual bool SetLength(std::uint64_t length) = 0;
  // Puts what was written on the disk itself; false on failure.
  virtual bool Flush() = 0;
};

// Held while this process may write the icon list, so that processes sharing
// the list never both scan. Released when destroyed, and by the system when
// the process ends, however it ends.
class ListLock {
 public:
  virtual ~ListLock() = default;
  // Leaves a line of the scan's progress for the processes that wait.
  virtual void ShareProgress(std::string_view /*text*/) {}
};

class Files {
 public:
  virtual ~Files() = default;

  // The folder that holds the program, without a final "\" except at a drive root.
  virtual std::string ProgramFolder() = 0;
  // The user's local application data folder; empty when the system has none.
  virtual std::optional<std::string> LocalAppDataFolder() = 0;
  // The folder of the icon list on a system that keeps it in a per-user
  // folder of its own (POSIX: the user's cache); empty where it lives at the
  // program's drive or in the local application data folder (Windows).
  virtual std::optional<std::string> IconListFolder() = 0;

  // Whether the path names a file that can be opened for reading now; false
  // for a folder, a missing or locked file and a bad name.
  virtual bool CanOpenForReading(const std::string& path) = 0;
  virtual std::unique_ptr<RandomAccessFile> OpenForReading(const std::string& path) = 0;
  // Creates the file empty (an existing one is emptied) and opens it for
  // writing; null when it cannot be created there.
  virtual std::unique_ptr<RandomAccessFile> CreateEmpty(const std::string& path) = 0;
  // Deletes a file; false when it is left.
  virtual bool Delete(const std::string& path) = 0;
  // Creates a folder; true also when it exists already.
  virtual bool CreateFolder(const std::string& path) = 0;
  // Moves the file `from` to `to`, replacing a file there; false when both stay as they were.
  virtual bool Replace(const std::string& from, const std::string& to) = 0;
  // Creates a file as CreateEmpty does, which is deleted when the program
  // ends before it is moved into place (Replace) or deleted.
  virtual std::unique_ptr<RandomAccessFile> CreateTemporary(const std::string& path) {
    return CreateEmpty(path);
  }
  // The system's words for why the last creation failed; empty when unknown.
  virtual std::string LastFailure() { return {}; }

  // The lock of the list at `listPath`; null while another process holds it.
  // Where one program runs at a time (Windows: the window captions see to
  // it), the lock is always had.
  virtual std::unique_ptr<ListLock> TryLockList(const std::string& /*listPath*/) {
    return std::make_unique<ListLock>();
  }
  // What the holder of that lock shared last; empty when nothing.
  virtual std::string ProgressOfListLock(const std::string& /*listPath*/) { return {}; }

  // The system's drive list: the root of every drive (such as "C:\"), each
  // ended by a NUL character, in the system's order; on Windows at most 250
  // characters. A POSIX system lists the folders the scan walks.
  virtual std::string DriveList() = 0;
  virtual DriveType TypeOfDrive(const std::string& root) = 0;
  // The entries of a folder (its path ends in its separator), hidden and system ones
  // included; a folder that cannot be listed gives a listing that fails.
  virtual std::unique_ptr<FolderListing> ListFolder(const std::string& folder) = 0;
  // Starts listing a drive's root on another thread and returns at once.
  virtual std::unique_ptr<DriveProbe> ProbeRoot(const std::string& root) = 0;

  // The bytes that stand for a path in a list record: the path in the
  // system's ANSI code page, or another name of the same file that the code
  // page can hold (its short name); empty when there is none.
  virtual std::optional<std::string> EncodeRecordPath(const std::string& path) = 0;
  // Puts the UTF-8 path of a record's bytes into `into`, reusing its storage.
  virtual void DecodeRecordPath(std::string_view bytes, std::string& into) = 0;
};
