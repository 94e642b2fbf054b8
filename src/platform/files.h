// The file services of the icon list, the scan and the feed. Paths are UTF-8
// texts in the Windows form (drive letters, "\" between names); the Win32
// backend hands them to the wide API.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// An open file, read and written at byte offsets. Closed when destroyed.
class RandomAccessFile {
 public:
  virtual ~RandomAccessFile() = default;
  // The file's length in bytes; empty when it cannot be measured.
  virtual std::optional<std::uint64_t> Length() = 0;
  // Exactly `size` bytes from `offset`; empty when the file holds fewer or the read fails.
  virtual std::optional<std::string> ReadAt(std::uint64_t offset, std::size_t size) = 0;
  // Writes the bytes at `offset`, growing the file as needed; false on failure.
  virtual bool WriteAt(std::uint64_t offset, std::string_view bytes) = 0;
};

class Files {
 public:
  virtual ~Files() = default;

  // The folder that holds the program, without a final "\" except at a drive root.
  virtual std::string ProgramFolder() = 0;
  // The user's local application data folder; empty when the system has none.
  virtual std::optional<std::string> LocalAppDataFolder() = 0;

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

  // The bytes that stand for a path in a list record: the path in the
  // system's ANSI code page, or another name of the same file that the code
  // page can hold (its short name); empty when there is none.
  virtual std::optional<std::string> EncodeRecordPath(const std::string& path) = 0;
  // The UTF-8 path of a record's bytes.
  virtual std::string DecodeRecordPath(std::string_view bytes) = 0;
};
