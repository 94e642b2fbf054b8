#include "iconlist/staged_icon_list.h"

#include <optional>

#include "iconlist/icon_list.h"
#include "iconlist/list_record.h"

std::unique_ptr<StagedIconList> StagedIconList::Create(Files& files) {
  const std::string first = IconListPath(files);
  if (std::unique_ptr<RandomAccessFile> file = files.CreateEmpty(first + StagedListSuffix)) {
    return std::make_unique<StagedIconList>(files, std::move(file), first);
  }
  const std::optional<std::string> fallback = FallbackIconListPath(files);
  if (!fallback) return nullptr;
  files.CreateFolder(fallback->substr(0, fallback->rfind('\\')));
  std::unique_ptr<RandomAccessFile> file = files.CreateEmpty(*fallback + StagedListSuffix);
  if (!file) return nullptr;
  return std::make_unique<StagedIconList>(files, std::move(file), *fallback);
}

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
