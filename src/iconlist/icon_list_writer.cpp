/*
 * Creates the icon list at the first place that accepts it and appends fixed-length records to it.
 * CreateAtListPlace picks the place and opens the file, CreateIconList wraps that file in a
 * writer, and Write then derives each record's position from the count of those already written.
 */
#include "iconlist/icon_list_writer.h"

#include <optional>

#include "iconlist/icon_list.h"
#include "iconlist/list_record.h"
#include "platform/path_form.h"

IconListWriter::IconListWriter(Files& files, std::unique_ptr<RandomAccessFile> file,
                               std::string path)
    : files_(files), file_(std::move(file)), path_(std::move(path)) {}

IconListWriter::Outcome IconListWriter::Write(const std::string& path) {
  const std::optional<std::string> bytes = files_.EncodeRecordPath(std::string(TrimBlanks(path)));
  if (!bytes) return Outcome::Skipped;
  // Record n starts at (n - 1) * 255, so the third goes to offset 510. A failed or skipped path
  // leaves the count alone, and the next path takes the same position.
  const std::uint64_t offset = static_cast<std::uint64_t>(records_) * ListRecordLength;
  if (!file_->WriteAt(offset, MakeListRecord(*bytes))) return Outcome::Failed;
  ++records_;
  return Outcome::Written;
}

std::optional<ListPlaceFile> CreateAtListPlace(Files& files, const std::string& suffix) {
  // A file beside the list is a stage on its way to the list's place.
  const auto create = [&files, &suffix](const std::string& path) {
    return suffix.empty() ? files.CreateEmpty(path) : files.CreateTemporary(path);
  };
  const std::string first = IconListPath(files);
  // The result is not looked at: if the folder is unusable, the create below fails and decides.
  if (const std::optional<std::string> folder = files.IconListFolder()) files.CreateFolder(*folder);
  if (std::unique_ptr<RandomAccessFile> file = create(first + suffix)) {
    return ListPlaceFile{first, std::move(file)};
  }
  const std::optional<std::string> fallback = FallbackIconListPath(files);
  if (!fallback) return std::nullopt;
  // The folder is the path up to, not including, its last separator.
  files.CreateFolder(fallback->substr(0, fallback->rfind(SeparatorOf(*fallback))));
  std::unique_ptr<RandomAccessFile> file = create(*fallback + suffix);
  if (!file) return std::nullopt;
  // The path goes back without the suffix, as the list's final name.
  return ListPlaceFile{*fallback, std::move(file)};
}

std::unique_ptr<IconListWriter> CreateIconList(Files& files) {
  std::optional<ListPlaceFile> created = CreateAtListPlace(files, "");
  if (!created) return nullptr;
  return std::make_unique<IconListWriter>(files, std::move(created->file), created->listPath);
}
