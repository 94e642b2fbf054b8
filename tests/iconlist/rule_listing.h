// Feeds paths to an icon file rule as the scan meets them and gives the list
// it writes, with the count of files it found.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "iconlist/icon_list_writer.h"
#include "iconlist/list_record.h"
#include "iconlist/scan.h"
#include "platform/fakes/memory_files.h"

inline std::vector<std::string> ListedByRule(IconFileRule& rule, MemoryFiles& files,
                                             const std::vector<std::string>& met, int& found) {
  const std::unique_ptr<IconListWriter> list = CreateIconList(files);
  found = 0;
  for (const std::string& path : met) {
    if (rule.Examine(path, list.get()) == IconFileRule::Verdict::Found) ++found;
  }
  rule.Finish(list.get());
  std::vector<std::string> records;
  const std::string bytes = *files.Contents(list->Path());
  for (std::size_t at = 0; at + ListRecordLength <= bytes.size(); at += ListRecordLength) {
    records.emplace_back(PathBytesOfRecord(std::string_view(bytes).substr(at, ListRecordLength)));
  }
  return records;
}
