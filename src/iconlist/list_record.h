// One record of the icon list: a path's bytes, left-aligned and padded with
// blanks to 255 bytes; a longer path is cut.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t ListRecordLength = 255;

// The text without blanks at either end.
std::string_view TrimBlanks(std::string_view text);

// The 255-byte record of a path's bytes.
std::string MakeListRecord(std::string_view pathBytes);

// The path's bytes in a record: the record without its trailing blanks.
std::string_view PathBytesOfRecord(std::string_view record);
