/*
 * Converts between a path's bytes and blank-padded records of fixed length.
 */
#include "iconlist/list_record.h"

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string MakeListRecord(std::string_view pathBytes) {
  std::string record(pathBytes.substr(0, ListRecordLength));
  record.resize(ListRecordLength, ' ');
  return record;
}

std::string_view PathBytesOfRecord(std::string_view record) {
  // A path of one byte is followed by 254 blanks; a record of nothing but blanks gives an empty
  // view.
  const std::size_t last = record.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view{} : record.substr(0, last + 1);
}
