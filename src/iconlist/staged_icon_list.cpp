#include "iconlist/staged_icon_list.h"

#include <optional>

#include "iconlist/held_icon_list.h"
#include "iconlist/icon_list.h"
#include "iconlist/list_record.h"

std::unique_ptr<StagedIconList> StagedIconList::Create(Files& files) {
  if (std::optional<ListPlaceFile> created = CreateAtListPlace(files, StagedListSuffix)) {
    return std::make_unique<StagedIconList>(files, std::move(created->file), created->listPath,
                                            false);
  }
  const std::string why = files.LastFailure();
  auto staged = std::make_unique<StagedIconList>(
      files, std::make_unique<HeldListFile>(std::make_shared<std::string>()), IconListPath(files),
      true);
  staged->whyNotStored_ = why;
  return staged;
}

StagedIconList::StagedIconList(Files& files, std::unique_ptr<RandomAccessFile> file,
                               std::string listPath, bool inMemory)
    : files_(files),
      file_(file.get()),
      writer_(
          std::make_unique<IconListWriter>(files, std::move(file), listPath + StagedListSuffix)),
      listPath_(std::move(listPath)),
      inMemory_(inMemory) {}

StagedIconList::~StagedIconList() { Discard(); }

std::shared_ptr<std::string> StagedIconList::WholeRecords() {
  auto records = std::make_shared<std::string>();
  const std::uint64_t whole = static_cast<std::uint64_t>(writer_->RecordCount()) * ListRecordLength;
  if (!file_->ReadAt(0, static_cast<std::size_t>(whole), *records)) records->clear();
  return records;
}

bool StagedIconList::Commit() {
  if (!writer_) return false;
  const std::uint64_t whole = static_cast<std::uint64_t>(writer_->RecordCount()) * ListRecordLength;
  bool stored = false;
  if (!inMemory_) {
    stored =
        file_->SetLength(whole) && file_->Flush() && files_.Replace(TemporaryPath(), listPath_);
    if (!stored) whyNotStored_ = files_.LastFailure();
  }
  if (!stored) held_ = WholeRecords();
  writer_.reset();
  file_ = nullptr;
  if (!stored && !inMemory_) files_.Delete(TemporaryPath());
  return stored;
}

void StagedIconList::Discard() {
  if (!writer_) return;
  writer_.reset();
  file_ = nullptr;
  if (!inMemory_) files_.Delete(TemporaryPath());
}
