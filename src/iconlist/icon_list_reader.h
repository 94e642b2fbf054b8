// Reading the icon list by record number, for the display's feed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/files.h"

class IconListReader {
 public:
  IconListReader(Files& files, std::unique_ptr<RandomAccessFile> file);

  // Whole records in the list when it was opened; bytes after the last whole
  // record are never read. 0 when its length could not be read.
  std::int64_t RecordCount() const { return records_; }

  // Reads record n (1-based) into ListRecord and puts its path (UTF-8, the
  // record without its trailing blanks) into `path`, reusing the storage of
  // both. False when the record cannot be read; ListRecord and `path` then
  // stay as they were.
  bool ReadPath(std::int64_t n, std::string& path);

  // The last record read, as its 255 bytes.
  const std::string& ListRecord() const { return listRecord_; }

 private:
  Files& files_;
  std::unique_ptr<RandomAccessFile> file_;
  std::int64_t records_ = 0;
  std::string listRecord_;
  std::string reading_;  // a record being read, kept apart so a failed read leaves ListRecord
};

// Opens the list where it is (see FindIconList); null when there is none or
// it cannot be opened. Destroying the reader closes the list.
std::unique_ptr<IconListReader> OpenIconList(Files& files);
