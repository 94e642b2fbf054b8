/*
 * Keeps a list's dpi as a short decimal text in a note whose name is built from the path
 * FindIconList returns, so both functions need the list to be in place already.
 */
#include "iconlist/list_scale.h"

#include <charconv>
#include <memory>
#include <string>

#include "iconlist/icon_list.h"

namespace {

constexpr const char* kNoteSuffix = ".dpi";
constexpr std::size_t kMostNoteBytes = 16;

}  // namespace

std::optional<int> ListMadeAtDpi(Files& files) {
  const std::optional<std::string> list = FindIconList(files);
  if (!list) return std::nullopt;
  const std::unique_ptr<RandomAccessFile> note = files.OpenForReading(*list + kNoteSuffix);
  if (!note) return std::nullopt;
  const std::optional<std::uint64_t> length = note->Length();
  std::string text;
  // The length is checked before reading, so an oversized note is never loaded.
  if (!length || *length > kMostNoteBytes || !note->ReadAt(0, *length, text)) return std::nullopt;
  int dpi = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), dpi);
  // The number must end the text or be followed by a newline: "144" and "144\n" give 144, "144x"
  // and "0" give nothing.
  if (error != std::errc() || dpi <= 0 || (end != text.data() + text.size() && *end != '\n')) {
    return std::nullopt;
  }
  return dpi;
}

bool KeepListDpi(Files& files, int dpi) {
  const std::optional<std::string> list = FindIconList(files);
  if (!list) return false;
  const std::unique_ptr<RandomAccessFile> note = files.CreateEmpty(*list + kNoteSuffix);
  return note && note->WriteAt(0, std::to_string(dpi) + "\n") && note->Flush();
}
