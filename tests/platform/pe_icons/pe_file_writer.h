// Small Windows executables for the tests of the icon reader: a PE32 or PE32+
// header, one resource section and in it the icon groups given, laid out as
// linkers lay them out (the tables, the data entries, then the data). The
// file offsets of the parts a test breaks are kept beside the bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/icon_bitmap.h"

struct FixtureImage {
  int edge;  // 256 is written as 0
  Bytes data;
  int bitCount = 32;
};
using FixtureGroup = std::vector<FixtureImage>;

enum class PeKind { Pe32, Pe32Plus };

struct PeFixture {
  Bytes bytes;
  std::size_t peAt = 0;              // "PE\0\0"
  std::size_t optionalAt = 0;        // the optional header
  std::size_t resourceEntryAt = 0;   // the optional header's entry for the resource table
  std::size_t sectionAt = 0;         // the resource section's header
  std::size_t rootAt = 0;            // the resource directory's root table
  std::size_t groupTypeEntryAt = 0;  // the root's entry for the icon groups
  std::size_t groupsAt = 0;          // the icon groups' table
  std::size_t languagesAt = 0;       // the first group's table of languages
  std::size_t groupDataAt = 0;       // the first group's data entry
  std::uint32_t sectionRva = 0x1000;
};

inline void Set(Bytes& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int b = 0; b < count; ++b) bytes[at + b] = (value >> (8 * b)) & 0xFF;
}

// A resource table at `at` of entries by number: (id, target), a target with
// the high bit set being another table.
inline void PutTable(Bytes& bytes, std::size_t at,
                     const std::vector<std::pair<std::uint32_t, std::uint32_t>>& entries) {
  Set(bytes, at + 14, static_cast<std::uint32_t>(entries.size()), 2);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Set(bytes, at + 16 + 8 * i, entries[i].first, 4);
    Set(bytes, at + 20 + 8 * i, entries[i].second, 4);
  }
}

inline std::size_t TableBytes(std::size_t entries) { return 16 + 8 * entries; }

constexpr std::uint32_t kPeTable = 0x80000000;  // an entry's target is another table

inline PeFixture WritePe(PeKind kind, const std::vector<FixtureGroup>& groups) {
  constexpr std::uint32_t kIcon = 3, kGroupIcon = 14;
  constexpr std::size_t kSectionFileAt = 0x200;
  PeFixture pe;
  std::vector<const FixtureImage*> images;
  for (const FixtureGroup& group : groups) {
    for (const FixtureImage& image : group) images.push_back(&image);
  }
  const std::size_t types = (images.empty() ? 0 : 1) + (groups.empty() ? 0 : 1);

  // Where each part of the section goes, from its start.
  const std::size_t imagesTable = TableBytes(types);
  const std::size_t groupsTable = imagesTable + (images.empty() ? 0 : TableBytes(images.size()));
  const std::size_t languages = groupsTable + (groups.empty() ? 0 : TableBytes(groups.size()));
  const std::size_t dataEntries = languages + TableBytes(1) * (images.size() + groups.size());
  std::size_t dataAt = dataEntries + 16 * (images.size() + groups.size());
  Bytes section(dataAt, 0);

  std::vector<std::pair<std::uint32_t, std::uint32_t>> root;
  if (!images.empty()) root.push_back({kIcon, kPeTable | static_cast<std::uint32_t>(imagesTable)});
  if (!groups.empty())
    root.push_back({kGroupIcon, kPeTable | static_cast<std::uint32_t>(groupsTable)});
  PutTable(section, 0, root);

  // Leaf k: its language table and data entry; its data goes at the section's end.
  std::size_t leaf = 0;
  auto addLeaf = [&](const Bytes& data) {
    const std::size_t table = languages + TableBytes(1) * leaf;
    const std::size_t entry = dataEntries + 16 * leaf;
    PutTable(section, table, {{0x409, static_cast<std::uint32_t>(entry)}});
    Set(section, entry, pe.sectionRva + static_cast<std::uint32_t>(section.size()), 4);
    Set(section, entry + 4, static_cast<std::uint32_t>(data.size()), 4);
    section.insert(section.end(), data.begin(), data.end());
    section.resize((section.size() + 3) / 4 * 4);
    ++leaf;
    return kPeTable | static_cast<std::uint32_t>(table);
  };
  std::vector<std::pair<std::uint32_t, std::uint32_t>> imageEntries, groupEntries;
  for (std::size_t i = 0; i < images.size(); ++i) {
    imageEntries.push_back({static_cast<std::uint32_t>(i + 1), addLeaf(images[i]->data)});
  }
  std::uint32_t nextImage = 1;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    Bytes directory;
    for (std::uint32_t v : {0u, 1u, static_cast<std::uint32_t>(groups[g].size())})
      Put(directory, v, 2);
    for (const FixtureImage& image : groups[g]) {
      directory.push_back(image.edge % 256), directory.push_back(image.edge % 256);
      directory.push_back(0), directory.push_back(0);
      Put(directory, 1, 2);
      Put(directory, image.bitCount, 2);
      Put(directory, static_cast<std::uint32_t>(image.data.size()), 4);
      Put(directory, nextImage++, 2);
    }
    groupEntries.push_back({static_cast<std::uint32_t>(g + 1), addLeaf(directory)});
  }
  if (!images.empty()) PutTable(section, imagesTable, imageEntries);
  if (!groups.empty()) PutTable(section, groupsTable, groupEntries);

  const bool plus = kind == PeKind::Pe32Plus;
  const std::size_t optionalBytes = plus ? 240 : 224;
  Bytes& b = pe.bytes;
  b.assign(kSectionFileAt, 0);
  b[0] = 'M', b[1] = 'Z';
  pe.peAt = 64;
  Set(b, 0x3C, static_cast<std::uint32_t>(pe.peAt), 4);
  Set(b, pe.peAt, 0x4550, 4);
  Set(b, pe.peAt + 4, plus ? 0x8664 : 0x14C, 2);
  Set(b, pe.peAt + 6, 1, 2);  // one section
  Set(b, pe.peAt + 20, static_cast<std::uint32_t>(optionalBytes), 2);
  Set(b, pe.peAt + 22, 0x0102, 2);  // an executable image for 32-bit words
  pe.optionalAt = pe.peAt + 24;
  Set(b, pe.optionalAt, plus ? 0x20B : 0x10B, 2);
  Set(b, pe.optionalAt + (plus ? 108 : 92), 16, 4);  // data directories
  pe.resourceEntryAt = pe.optionalAt + (plus ? 112 : 96) + 16;
  Set(b, pe.resourceEntryAt, pe.sectionRva, 4);
  Set(b, pe.resourceEntryAt + 4, static_cast<std::uint32_t>(section.size()), 4);
  pe.sectionAt = pe.optionalAt + optionalBytes;
  for (int i = 0; i < 5; ++i) b[pe.sectionAt + i] = ".rsrc"[i];
  Set(b, pe.sectionAt + 8, static_cast<std::uint32_t>(section.size()), 4);
  Set(b, pe.sectionAt + 12, pe.sectionRva, 4);
  Set(b, pe.sectionAt + 16, static_cast<std::uint32_t>(section.size()), 4);
  Set(b, pe.sectionAt + 20, static_cast<std::uint32_t>(kSectionFileAt), 4);
  b.insert(b.end(), section.begin(), section.end());

  pe.rootAt = kSectionFileAt;
  pe.groupTypeEntryAt = pe.rootAt + 16 + 8 * (types - 1);
  pe.groupsAt = pe.rootAt + groupsTable;
  pe.languagesAt = pe.rootAt + languages + TableBytes(1) * images.size();
  pe.groupDataAt = pe.rootAt + dataEntries + 16 * images.size();
  return pe;
}

// The file with its icon groups' table replaced by one of `groups` entries,
// put at the section's end, all leading to the first group's languages; with
// `sharedEntries`, to one new table of that many languages instead, each
// leading to the first group's data.
inline Bytes WithGroupTable(PeFixture pe, std::uint32_t groups, std::uint32_t sharedEntries) {
  Bytes& b = pe.bytes;
  const std::size_t table = b.size();
  b.resize(table + TableBytes(groups));
  auto fromRoot = [&](std::size_t at) { return static_cast<std::uint32_t>(at - pe.rootAt); };
  std::uint32_t languages = fromRoot(pe.languagesAt);
  if (sharedEntries > 0) {
    const std::size_t shared = b.size();
    b.resize(shared + TableBytes(sharedEntries));
    Set(b, shared + 14, sharedEntries, 2);
    for (std::uint32_t i = 0; i < sharedEntries; ++i) {
      Set(b, shared + 20 + 8 * i, fromRoot(pe.groupDataAt), 4);
    }
    languages = fromRoot(shared);
  }
  Set(b, table + 14, groups, 2);
  for (std::uint32_t i = 0; i < groups; ++i) {
    Set(b, table + 16 + 8 * i, i + 1, 4);
    Set(b, table + 20 + 8 * i, kPeTable | languages, 4);
  }
  Set(b, pe.groupTypeEntryAt + 4, kPeTable | fromRoot(table), 4);
  Set(b, pe.sectionAt + 8, fromRoot(b.size()), 4);
  Set(b, pe.sectionAt + 16, fromRoot(b.size()), 4);
  return b;
}

// A program whose one section, of two gigabytes, holds the resources: its
// 65,535 icon groups lead to tables 32 KiB apart, all over the file. Its bytes
// are the start of the file, to be made `fileBytes` long, zeros after them.
struct SparseExecutable {
  Bytes start;
  std::uint64_t fileBytes = 2ull << 30;
};

inline SparseExecutable SpreadOverTwoGigabytes(const PeFixture& one) {
  constexpr std::uint32_t kGroups = 65535, kSpread = 32 << 10;
  SparseExecutable sparse{one.bytes};
  Bytes& b = sparse.start;
  b.resize(one.groupsAt + TableBytes(kGroups));
  Set(b, one.groupsAt + 14, kGroups, 2);
  for (std::uint32_t i = 0; i < kGroups; ++i) {
    Set(b, one.groupsAt + 16 + 8 * i, i + 1, 4);
    Set(b, one.groupsAt + 20 + 8 * i, kPeTable | (kSpread * (i + 16)), 4);
  }
  const auto sectionBytes = static_cast<std::uint32_t>(sparse.fileBytes - one.rootAt);
  Set(b, one.sectionAt + 8, sectionBytes, 4);
  Set(b, one.sectionAt + 16, sectionBytes, 4);
  return sparse;
}
