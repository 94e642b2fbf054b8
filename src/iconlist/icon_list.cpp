/*
 * Settles where the list is and whether it can be used. FindIconList tries the first place and
 * then the fallback, and CheckIconList judges just the one list it returns, while deletion goes
 * through both places. Nothing is remembered between calls, so each one asks Files again.
 */
#include "iconlist/icon_list.h"

#include "iconlist/list_record.h"
#include "platform/path_form.h"
#include "platform/utf8_chars.h"

std::string IconListPath(Files& files) {
  if (const std::optional<std::string> folder = files.IconListFolder()) {
    return JoinPath(*folder, IconListName);
  }
  // For a program in C:\Tools the first three characters are C:\, so the name needs no further
  // separator.
  return std::string(Utf8Left(files.ProgramFolder(), 3)) + IconListName;
}

std::optional<std::string> FallbackIconListPath(Files& files) {
  if (files.IconListFolder()) return std::nullopt;
  const std::optional<std::string> appData = files.LocalAppDataFolder();
  if (!appData || appData->empty()) return std::nullopt;
  return JoinPath(JoinPath(*appData, IconListFolderName), IconListName);
}

bool FileExists(Files& files, const std::string& path) {
  std::string name = path;
  if (!name.empty() && name.back() == '\\') name.pop_back();
  return !name.empty() && files.CanOpenForReading(name);
}

std::optional<std::string> FindIconList(Files& files) {
  const std::string first = IconListPath(files);
  if (FileExists(files, first)) return first;
  const std::optional<std::string> fallback = FallbackIconListPath(files);
  if (fallback && FileExists(files, *fallback)) return fallback;
  return std::nullopt;
}

bool CheckIconList(Files& files) {
  const std::optional<std::string> path = FindIconList(files);
  if (!path) return false;
  bool ready = false;
  if (const std::unique_ptr<RandomAccessFile> list = files.OpenForReading(*path)) {
    const std::optional<std::uint64_t> length = list->Length();
    // Whole division: 254 bytes give 0 and are refused, 255 give 1.
    ready = length && *length / ListRecordLength != 0;
  }
  // The file object went out of scope with the if above, so it is no longer held during the
  // delete.
  if (!ready) files.Delete(*path);
  return ready;
}

void DeleteIconList(Files& files) {
  const std::string first = IconListPath(files);
  if (FileExists(files, first)) files.Delete(first);
  const std::optional<std::string> fallback = FallbackIconListPath(files);
  if (fallback && FileExists(files, *fallback)) files.Delete(*fallback);
}
