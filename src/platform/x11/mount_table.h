// The system's mount table as /proc/self/mounts gives it: one mount a line,
// fields apart by blanks (device, mount point, type, options, ...), with a
// blank, tab, newline or backslash inside a field written as an octal escape.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Mount {
  std::string point;  // where it is mounted, escapes decoded
  std::string type;   // the file system type, such as "ntfs3" or "nfs4"
  bool operator==(const Mount&) const = default;
};

// A field with its octal escapes ("\040" for a blank) decoded; a backslash
// not followed by three octal digits stays as it is.
std::string DecodeMountField(std::string_view field);

// One line of the table; empty for a line with fewer than three fields or a
// mount point that is not an absolute path.
std::optional<Mount> ParseMountLine(std::string_view line);

// Every mount of the table, in its order (later mounts over earlier ones).
std::vector<Mount> ParseMountTable(std::string_view table);

// The mounts of this process (/proc/self/mounts); none when it cannot be read.
std::vector<Mount> ProcessMounts();
