/*
 * Turns record numbers into file offsets and decoded paths. The record count is fixed when the
 * reader is built, and OpenIconList returns null rather than a reader without a file.
 */
#include "iconlist/icon_list_reader.h"

#include <optional>

#include "iconlist/icon_list.h"
#include "iconlist/list_record.h"

IconListReader::IconListReader(Files& files, std::unique_ptr<RandomAccessFile> file)
    : files_(files), file_(std::move(file)), listRecord_(ListRecordLength, ' ') {
  reading_.reserve(ListRecordLength);
  if (const std::optional<std::uint64_t> length = file_->Length()) {
    // A length of 600 bytes gives 2 records and leaves 90 bytes over.
    records_ = static_cast<std::int64_t>(*length / ListRecordLength);
  }
}

bool IconListReader::ReadPath(std::int64_t n, std::string& path) {
  if (n < 1 || n > records_) return false;
  // Record 3 starts at byte 510.
  const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * ListRecordLength;
  if (!file_->ReadAt(offset, ListRecordLength, reading_)) return false;
  // Swapping after a successful read keeps both buffers for the next call.
  listRecord_.swap(reading_);
  files_.DecodeRecordPath(PathBytesOfRecord(listRecord_), path);
  return true;
}

std::unique_ptr<IconListReader> OpenIconList(Files& files) {
  const std::optional<std::string> path = FindIconList(files);
  if (!path) return nullptr;
  std::unique_ptr<RandomAccessFile> file = files.OpenForReading(*path);
  if (!file) return nullptr;
  return std::make_unique<IconListReader>(files, std::move(file));
}
