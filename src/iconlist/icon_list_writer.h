// Writing the icon list, record by record, during a scan.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"

class IconListWriter {
 public:
  enum class Outcome {
    Written,  // the path is the next record
    Skipped,  // the code page can hold neither the path nor a short name of it: no record
    Failed,   // the write failed
  };

  IconListWriter(Files& files, std::unique_ptr<RandomAccessFile> file, std::string path);

  // Writes the path, blanks trimmed from both ends, as the next record
  // (record 1 first). Only a written record counts.
  Outcome Write(const std::string& path);

  // Records written so far, which is also the number of the last one.
  std::int32_t RecordCount() const { return records_; }
  // Where the list is being written.
  const std::string& Path() const { return path_; }

 private:
  Files& files_;
  std::unique_ptr<RandomAccessFile> file_;
  std::string path_;
  std::int32_t records_ = 0;
};

// A file created empty beside the list's place: the list's path followed by
// `suffix`, at the first place, or at the per-user place (its folder created
// as needed) when the first refuses. A list folder of the system's own is
// created as needed too. A file with a suffix is temporary (see
// Files::CreateTemporary). Empty when neither can be created.
struct ListPlaceFile {
  std::string listPath;  // where the list itself lives
  std::unique_ptr<RandomAccessFile> file;
};
std::optional<ListPlaceFile> CreateAtListPlace(Files& files, const std::string& suffix);

// Creates the list empty where CreateAtListPlace puts it; null when it cannot
// be created. Destroying the writer closes the list.
std::unique_ptr<IconListWriter> CreateIconList(Files& files);
