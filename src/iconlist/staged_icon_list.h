// The icon list as a scan writes it. The records go to a temporary file beside
// the list's place, which becomes the list only once the scan has finished:
// a scan that is cancelled, killed or cut off by a power failure never leaves
// a part of a list that a later start would take for the whole, and the
// previous list stays until the new one replaces it. Where no file can hold
// them, the records are kept in memory for this run.
#pragma once

#include <memory>
#include <string>

#include "iconlist/icon_list_writer.h"
#include "platform/files.h"

inline constexpr const char* StagedListSuffix = ".tmp";

class StagedIconList {
 public:
  // Creates the temporary file empty beside the list's first place, or beside
  // the per-user place (its folder created as needed) when the first refuses;
  // keeps the records in memory when neither can hold it.
  static std::unique_ptr<StagedIconList> Create(Files& files);

  // `memory`: the bytes `file` holds, when it is kept in memory; null for a file on the disk.
  StagedIconList(Files& files, std::unique_ptr<RandomAccessFile> file, std::string listPath,
                 std::shared_ptr<std::string> memory = nullptr);
  StagedIconList(const StagedIconList&) = delete;
  StagedIconList& operator=(const StagedIconList&) = delete;
  // Discards what was not committed.
  ~StagedIconList();

  IconListWriter& Writer() { return *writer_; }
  const std::string& ListPath() const { return listPath_; }
  std::string TemporaryPath() const { return listPath_ + StagedListSuffix; }

  // Keeps the whole records only (a write that failed half-way leaves none of
  // its bytes), puts them on the disk and moves the file into the list's
  // place. False when that fails: the records are then held (Held) and the
  // temporary file is deleted; WhyNotStored says what failed.
  bool Commit();
  // Closes and deletes the temporary file.
  void Discard();

  // The records of a list that could not be stored; null otherwise.
  const std::shared_ptr<std::string>& Held() const { return held_; }
  const std::string& WhyNotStored() const { return whyNotStored_; }

 private:
  // The first `bytes` of the temporary file, closed by now; none when it cannot be read.
  std::shared_ptr<std::string> ReadBack(std::uint64_t bytes);

  Files& files_;
  RandomAccessFile* file_;  // owned by writer_
  std::unique_ptr<IconListWriter> writer_;
  std::string listPath_;
  std::shared_ptr<std::string> memory_;  // the records, where no file could hold them
  std::shared_ptr<std::string> held_;
  std::string whyNotStored_;
};
