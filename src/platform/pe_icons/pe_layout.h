// The parts of a Windows executable's headers (PE32 or PE32+) that locate its
// resources: the sections, and where the resource directory lies.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pe_icons/file_window.h"

struct PeSection {
  std::uint32_t rva = 0;  // where the section is mapped
  std::uint32_t rawSize = 0;
  std::uint64_t fileOffset = 0;
};

struct PeLayout {
  std::vector<PeSection> sections;
  std::uint32_t resourceRva = 0;  // 0: the executable has no resources
};

// None when the file is no PE file or its headers do not lie within it.
std::optional<PeLayout> ReadPeLayout(FileWindow& file);

// Where the `size` bytes mapped at `rva` lie in the file: within the raw data
// of the section that holds them (as Windows reads a module as data) and
// within the file. None when they lie in no section or past the file's end.
std::optional<std::uint64_t> FileOffsetOf(const PeLayout& layout, std::uint64_t fileSize,
                                          std::uint32_t rva, std::uint32_t size);

// The bytes of the section holding `rva` from there to the section's end,
// cut at the file's end.
std::uint64_t SectionBytesFrom(const PeLayout& layout, std::uint64_t fileSize, std::uint32_t rva);
