/*
 * Holds the new list under a temporary name until Commit moves it into place or Discard deletes
 * it. A null writer_ marks both as done, so a later Commit returns false and the destructor
 * deletes nothing.
 */
#include "iconlist/staged_icon_list.h"

#include <optional>

#include "iconlist/icon_list.h"
#include "iconlist/list_record.h"

std::unique_ptr<StagedIconList> StagedIconList::Create(Files& files) {
  std::optional<ListPlaceFile> created = CreateAtListPlace(files, StagedListSuffix);
  if (!created) return nullptr;
  return std::make_unique<StagedIconList>(files, std::move(created->file), created->listPath);
}

// file_ is declared before writer_ and so takes the pointer before the file is moved away;
// listPath likewise is moved last.
StagedIconList::StagedIconList(Files& files, std::unique_ptr<RandomAccessFile> file,
                               std::string listPath)
    : files_(files),
      file_(file.get()),
      writer_(
          std::make_unique<IconListWriter>(files, std::move(file), listPath + StagedListSuffix)),
      listPath_(std::move(listPath)) {}

StagedIconList::~StagedIconList() { Discard(); }

bool StagedIconList::Commit() {
  if (!writer_) return false;
  const std::uint64_t whole = static_cast<std::uint64_t>(writer_->RecordCount()) * ListRecordLength;
  const bool kept = file_->SetLength(whole) && file_->Flush();
  // Closes the file before it is renamed or deleted; file_ would dangle from here on.
  writer_.reset();
  file_ = nullptr;
  if (kept && files_.Replace(TemporaryPath(), listPath_)) return true;
  files_.Delete(TemporaryPath());
  return false;
}

void StagedIconList::Discard() {
  if (!writer_) return;
  writer_.reset();
  file_ = nullptr;
  files_.Delete(TemporaryPath());
}
