/*
 * Decodes resource tables and data entries from a FileWindow. Table and Data both fetch through
 * Piece, which holds each offset to the section's remaining bytes and adds the root's file offset.
 * Table also draws on one entry budget for the object's whole life.
 */
#include "platform/pe_icons/resource_directory.h"

#include "platform/pe_icons/little_endian.h"

namespace {

constexpr std::uint64_t kTableHeaderBytes = 16, kEntryBytes = 8, kDataEntryBytes = 16;
constexpr std::uint32_t kHighBit = 0x80000000;
// Twice the entries of the largest table: enough for any sound executable, and
// a bound on the work tables that share their entries can ask for.
constexpr std::uint64_t kMaxEntriesRead = 1 << 18;

}  // namespace

std::optional<Bytes> ResourceDirectory::Piece(std::uint32_t offset, std::uint64_t size) {
  if (offset > bytes_ || size > bytes_ - offset) return std::nullopt;
  return file_.Read(rootAt_ + offset, size);
}

std::optional<std::vector<ResourceEntry>> ResourceDirectory::Table(std::uint32_t offset) {
  const std::optional<Bytes> header = Piece(offset, kTableHeaderBytes);
  if (!header) return std::nullopt;
  const std::uint32_t named = Le16(*header, 12), count = named + Le16(*header, 14);
  // Counted before the entries are read and never reset, so reading one table again costs its full
  // count again.
  entriesRead_ += count;
  if (entriesRead_ > kMaxEntriesRead) return std::nullopt;
  const std::optional<Bytes> raw = Piece(offset + kTableHeaderBytes, count * kEntryBytes);
  if (!raw) return std::nullopt;
  std::vector<ResourceEntry> entries(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t name = Le32(*raw, i * kEntryBytes);
    const std::uint32_t target = Le32(*raw, i * kEntryBytes + 4);
    // The top bit of the target is a flag, not part of the offset: 0x80000018 is a table at 0x18,
    // 0x18 a data entry there.
    entries[i] = {i < named, name & ~kHighBit, (target & kHighBit) != 0, target & ~kHighBit};
  }
  return entries;
}

std::optional<ResourceData> ResourceDirectory::Data(std::uint32_t offset) {
  const std::optional<Bytes> entry = Piece(offset, kDataEntryBytes);
  if (!entry) return std::nullopt;
  return ResourceData{Le32(*entry, 0), Le32(*entry, 4)};
}
