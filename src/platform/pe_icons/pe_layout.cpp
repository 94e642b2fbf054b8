/*
 * Finds a PE file's sections and resource address, and turns mapped addresses into file offsets.
 * ReadPeLayout follows the DOS header to the PE header, then reads the optional header and the
 * section table behind it; a read that fails gives up the whole layout. FileOffsetOf and
 * SectionBytesFrom then work on that layout without reading the file, both picking the section
 * through SectionHolding.
 */
#include "platform/pe_icons/pe_layout.h"

#include <algorithm>

#include "platform/pe_icons/little_endian.h"

namespace {

constexpr std::uint64_t kNewHeaderAt = 0x3C;    // where the DOS header keeps the PE header's offset
constexpr std::uint64_t kFileHeaderBytes = 24;  // "PE\0\0" and the COFF header
constexpr std::uint64_t kSectionBytes = 40;
constexpr int kMaxSections = 96;  // as many as Windows loads
constexpr std::uint16_t kPe32 = 0x10B, kPe32Plus = 0x20B;
constexpr std::uint32_t kResourceDirectory = 2;  // the index of the resource table's entry

// Where the optional header of each kind keeps its count of data directories
// and the first of them.
struct OptionalHeaderForm {
  std::uint32_t countAt, directoriesAt;
};

std::optional<OptionalHeaderForm> FormOf(std::uint16_t magic) {
  if (magic == kPe32) return OptionalHeaderForm{92, 96};
  if (magic == kPe32Plus) return OptionalHeaderForm{108, 112};
  return std::nullopt;
}

const PeSection* SectionHolding(const PeLayout& layout, std::uint32_t rva) {
  for (const PeSection& s : layout.sections) {
    // Only bytes stored in the file count: an address past rawSize matches nothing, even if the
    // section is larger once mapped. The first match wins when sections overlap.
    if (rva >= s.rva && rva - s.rva < s.rawSize) return &s;
  }
  return nullptr;
}

// The resource table's address, 0 when the optional header lists none.
std::optional<std::uint32_t> ResourceRva(std::span<const std::uint8_t> optional) {
  if (optional.size() < 2) return std::nullopt;
  const std::optional<OptionalHeaderForm> form = FormOf(Le16(optional, 0));
  // The count sits in the four bytes before the directories, so this length check covers reading
  // it too.
  if (!form || optional.size() < form->directoriesAt) return std::nullopt;
  const std::uint32_t count = Le32(optional, form->countAt);
  // For PE32 this is 96 + 16 = 112, so the header needs 120 bytes to hold the entry; a shorter one
  // counts as having no resources, not as a fault.
  const std::uint64_t entryAt = form->directoriesAt + 8ull * kResourceDirectory;
  if (count <= kResourceDirectory || entryAt + 8 > optional.size()) return 0;
  return Le32(optional, entryAt);
}

}  // namespace

std::optional<PeLayout> ReadPeLayout(FileWindow& file) {
  const std::optional<Bytes> dos = file.Read(0, kNewHeaderAt + 4);
  if (!dos || (*dos)[0] != 'M' || (*dos)[1] != 'Z') return std::nullopt;
  const std::uint64_t peAt = Le32(*dos, kNewHeaderAt);
  const std::optional<Bytes> header = file.Read(peAt, kFileHeaderBytes);
  if (!header || Le32(*header, 0) != 0x4550) return std::nullopt;  // "PE\0\0"
  const int sectionCount = Le16(*header, 6);
  const std::uint16_t optionalBytes = Le16(*header, 20);
  if (sectionCount > kMaxSections) return std::nullopt;
  const std::optional<Bytes> optional = file.Read(peAt + kFileHeaderBytes, optionalBytes);
  // The table starts where the header's own optional size says, not at a fixed place for the form.
  const std::optional<Bytes> table =
      file.Read(peAt + kFileHeaderBytes + optionalBytes, sectionCount * kSectionBytes);
  if (!optional || !table) return std::nullopt;
  const std::optional<std::uint32_t> resourceRva = ResourceRva(*optional);
  if (!resourceRva) return std::nullopt;

  PeLayout layout;
  layout.resourceRva = *resourceRva;
  for (int i = 0; i < sectionCount; ++i) {
    const std::span<const std::uint8_t> s = std::span(*table).subspan(i * kSectionBytes);
    layout.sections.push_back({Le32(s, 12), Le32(s, 16), Le32(s, 20)});
  }
  return layout;
}

std::optional<std::uint64_t> FileOffsetOf(const PeLayout& layout, std::uint64_t fileSize,
                                          std::uint32_t rva, std::uint32_t size) {
  const PeSection* section = SectionHolding(layout, rva);
  // Size 0 passes, which lets a caller locate an address alone. With rva 0x2000, rawSize 0x600 and
  // fileOffset 0x400, address 0x2100 for 0x100 bytes gives 0x500.
  if (!section || size > section->rawSize - (rva - section->rva)) return std::nullopt;
  const std::uint64_t at = section->fileOffset + (rva - section->rva);
  if (at > fileSize || size > fileSize - at) return std::nullopt;
  return at;
}

std::uint64_t SectionBytesFrom(const PeLayout& layout, std::uint64_t fileSize, std::uint32_t rva) {
  const PeSection* section = SectionHolding(layout, rva);
  if (!section) return 0;
  const std::uint64_t at = section->fileOffset + (rva - section->rva);
  if (at >= fileSize) return 0;
  return std::min<std::uint64_t>(section->rawSize - (rva - section->rva), fileSize - at);
}
