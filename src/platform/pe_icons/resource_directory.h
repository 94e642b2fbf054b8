// The resource directory of an executable: tables of entries three levels
// deep (type, name, language), the last leading to the resources' data.
// Offsets within it count from its root table.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pe_icons/file_window.h"

struct ResourceEntry {
  bool named = false;  // named by a string; else by `id`
  std::uint32_t id = 0;
  bool table = false;  // leads to another table; else to a data entry
  std::uint32_t offset = 0;
};

// A resource's data: where it is mapped and its length.
struct ResourceData {
  std::uint32_t rva = 0, size = 0;
};

class ResourceDirectory {
 public:
  // rootAt: the root table's file offset; bytes: how far its section runs from there.
  ResourceDirectory(FileWindow& file, std::uint64_t rootAt, std::uint64_t bytes)
      : file_(file), rootAt_(rootAt), bytes_(bytes) {}

  // The entries of the table at `offset`, named ones first as the table lists
  // them. None when the table does not lie within the section or would take
  // the entries read from this directory past their cap.
  std::optional<std::vector<ResourceEntry>> Table(std::uint32_t offset);
  // The data entry at `offset`; none when it does not lie within the section.
  std::optional<ResourceData> Data(std::uint32_t offset);

 private:
  std::optional<Bytes> Piece(std::uint32_t offset, std::uint64_t size);

  FileWindow& file_;
  std::uint64_t rootAt_, bytes_;
  std::uint64_t entriesRead_ = 0;
};
