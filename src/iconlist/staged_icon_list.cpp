/*
 * Gives a scan somewhere to write its records and settles their fate once. Create picks a disk
 * file or, failing that, memory, and the writer owns whichever file it is. Commit and Discard both
 * end by dropping the writer, so a null writer_ means the outcome is decided and later calls do
 * nothing.
 */
#include "iconlist/staged_icon_list.h"

#include <optional>

#include "iconlist/held_icon_list.h"
#include "iconlist/icon_list.h"
#include "iconlist/list_record.h"

std::unique_ptr<StagedIconList> StagedIconList::Create(Files& files) {
  if (std::optional<ListPlaceFile> created = CreateAtListPlace(files, StagedListSuffix)) {
    return std::make_unique<StagedIconList>(files, std::move(created->file), created->listPath);
  }
  // Taken before any further call through files, which could replace the reason.
  const std::string why = files.LastFailure();
  auto memory = std::make_shared<std::string>();
  auto staged = std::make_unique<StagedIconList>(files, std::make_unique<HeldListFile>(memory),
                                                 IconListPath(files), memory);
  staged->whyNotStored_ = why;
  return staged;
}

StagedIconList::StagedIconList(Files& files, std::unique_ptr<RandomAccessFile> file,
                               std::string listPath, std::shared_ptr<std::string> memory)
    : files_(files),
      file_(file.get()),
      writer_(
          std::make_unique<IconListWriter>(files, std::move(file), listPath + StagedListSuffix)),
      listPath_(std::move(listPath)),
      memory_(std::move(memory)) {}

StagedIconList::~StagedIconList() { Discard(); }

std::shared_ptr<std::string> StagedIconList::ReadBack(std::uint64_t bytes) {
  const std::unique_ptr<RandomAccessFile> file = files_.OpenForReading(TemporaryPath());
  auto records = std::make_shared<std::string>();
  if (!file || !file->ReadAt(0, static_cast<std::size_t>(bytes), *records)) return nullptr;
  return records;
}

// The file is closed before it is moved: a file that is open cannot be moved on Windows.
bool StagedIconList::Commit() {
  if (!writer_) return false;
  // Widened before multiplying, so the byte count is computed in 64 bits.
  const std::uint64_t whole = static_cast<std::uint64_t>(writer_->RecordCount()) * ListRecordLength;
  const bool kept = file_->SetLength(whole) && file_->Flush();
  writer_.reset();
  file_ = nullptr;
  if (memory_) {
    held_ = memory_;
    return false;
  }
  if (kept && files_.Replace(TemporaryPath(), listPath_)) return true;
  // The reason is saved before the read-back, and the read-back comes before the deletion that
  // would destroy the records.
  whyNotStored_ = files_.LastFailure();
  held_ = ReadBack(whole);
  files_.Delete(TemporaryPath());
  return false;
}

void StagedIconList::Discard() {
  if (!writer_) return;
  writer_.reset();
  file_ = nullptr;
  if (!memory_) files_.Delete(TemporaryPath());
}
