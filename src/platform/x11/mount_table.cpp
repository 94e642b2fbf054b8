/*
 * Takes the mount table as one text, cuts it into lines and the lines into fields, and decodes the
 * second and third field. A line that does not parse is left out and the rest still count. The
 * fields are views into the table's text, which must stay alive during parsing; a Mount owns its
 * strings.
 */
#include "platform/x11/mount_table.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

bool IsFieldGap(char c) { return c == ' ' || c == '\t'; }

// The fields of a line, apart by runs of blanks and tabs.
std::vector<std::string_view> FieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsFieldGap(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsFieldGap(line[at])) ++at;
    if (at > start) fields.push_back(line.substr(start, at - start));
  }
  return fields;
}

}  // namespace

std::string DecodeMountField(std::string_view field) {
  std::string decoded;
  decoded.reserve(field.size());
  for (std::size_t at = 0; at < field.size(); ++at) {
    if (field[at] == '\\' && at + 3 < field.size() && IsOctalDigit(field[at + 1]) &&
        IsOctalDigit(field[at + 2]) && IsOctalDigit(field[at + 3])) {
      // For \040 this is 0 * 64 + 4 * 8 + 0 = 32, a blank.
      const int code =
          (field[at + 1] - '0') * 64 + (field[at + 2] - '0') * 8 + (field[at + 3] - '0');
      if (code != 0 && code < 256) {  // a NUL ends no path here; above 255 is no byte
        decoded.push_back(static_cast<char>(code));
        // The loop's own step passes the fourth character.
        at += 3;
        continue;
      }
    }
    decoded.push_back(field[at]);
  }
  return decoded;
}

std::optional<Mount> ParseMountLine(std::string_view line) {
  // Split first, decode after: a decoded blank must not part a field.
  const std::vector<std::string_view> fields = FieldsOf(line);
  if (fields.size() < 3) return std::nullopt;
  Mount mount{DecodeMountField(fields[1]), DecodeMountField(fields[2])};
  if (!mount.point.starts_with('/')) return std::nullopt;
  return mount;
}

std::vector<Mount> ParseMountTable(std::string_view table) {
  std::vector<Mount> mounts;
  for (std::size_t start = 0; start < table.size();) {
    // min turns npos into the size, so a last line without a newline still counts.
    const std::size_t end = std::min(table.find('\n', start), table.size());
    if (std::optional<Mount> mount = ParseMountLine(table.substr(start, end - start))) {
      mounts.push_back(std::move(*mount));
    }
    start = end + 1;
  }
  return mounts;
}

std::vector<Mount> ProcessMounts() {
  std::ifstream file("/proc/self/mounts", std::ios::binary);
  // Read to the end, not by size, as files in /proc report a length of 0.
  const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return ParseMountTable(table);
}
