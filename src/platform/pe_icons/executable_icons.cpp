#include "platform/pe_icons/executable_icons.h"

#include "platform/icon_directory.h"
#include "platform/pe_icons/little_endian.h"
#include "platform/pe_icons/pe_layout.h"
#include "platform/pe_icons/resource_directory.h"

namespace {

constexpr std::uint32_t kIconType = 3, kGroupIconType = 14;
// A group entry's byte count of its image, then (last) the image's resource number.
constexpr std::size_t kSizeInGroupEntry = 8, kIdInGroupEntry = 12;
constexpr std::size_t kFileEntryBytes = 16, kFileHeaderBytes = 6;

// The icon resources of a sound executable: its groups' data in directory
// order, and the table of its icon images (0 when it has none).
struct IconResources {
  PeLayout layout;
  std::optional<ResourceDirectory> directory;  // none without resources
  std::vector<ResourceData> groups;
  std::uint32_t imagesAt = 0;
};

const ResourceEntry* Numbered(const std::vector<ResourceEntry>& table, std::uint32_t id) {
  for (const ResourceEntry& entry : table) {
    if (!entry.named && entry.id == id) return &entry;
  }
  return nullptr;
}

// The data of the resource a type's table lists as `entry`: its first
// language's, as the shell takes it. None when the entry leads back to the
// root or to its type's table, when the tree goes deeper than the language
// level, or when the data does not lie within the file.
std::optional<ResourceData> DataOf(IconResources& icons, std::uint64_t fileSize,
                                   const ResourceEntry& entry, std::uint32_t typeAt) {
  if (!entry.table || entry.offset == 0 || entry.offset == typeAt) return std::nullopt;
  ResourceDirectory& directory = *icons.directory;
  const auto languages = directory.Table(entry.offset);
  if (!languages || languages->empty()) return std::nullopt;
  for (const ResourceEntry& language : *languages) {
    if (language.table) return std::nullopt;
  }
  const std::optional<ResourceData> data = directory.Data(languages->front().offset);
  if (!data || !FileOffsetOf(icons.layout, fileSize, data->rva, data->size)) return std::nullopt;
  return data;
}

// The table a type entry of the root leads to; none when it leads back to the root.
std::optional<std::uint32_t> TypeTable(const ResourceEntry& entry) {
  if (!entry.table || entry.offset == 0) return std::nullopt;
  return entry.offset;
}

// Reads the headers and walks the whole icon group tree; none at the first
// fault. An executable without resources or icon groups has no groups.
std::optional<IconResources> ReadIconResources(FileWindow& file) {
  std::optional<PeLayout> layout = ReadPeLayout(file);
  if (!layout) return std::nullopt;
  IconResources icons{std::move(*layout), std::nullopt, {}, 0};
  const std::uint32_t rootRva = icons.layout.resourceRva;
  if (rootRva == 0) return icons;
  const std::optional<std::uint64_t> rootAt = FileOffsetOf(icons.layout, file.Size(), rootRva, 0);
  if (!rootAt) return std::nullopt;
  ResourceDirectory& directory =
      icons.directory.emplace(file, *rootAt, SectionBytesFrom(icons.layout, file.Size(), rootRva));
  const auto types = directory.Table(0);
  if (!types) return std::nullopt;
  if (const ResourceEntry* images = Numbered(*types, kIconType)) {
    const std::optional<std::uint32_t> at = TypeTable(*images);
    if (!at) return std::nullopt;
    icons.imagesAt = *at;
  }
  const ResourceEntry* groupType = Numbered(*types, kGroupIconType);
  if (!groupType) return icons;
  const std::optional<std::uint32_t> groupsAt = TypeTable(*groupType);
  const auto groups = groupsAt ? directory.Table(*groupsAt) : std::nullopt;
  if (!groups) return std::nullopt;
  for (const ResourceEntry& group : *groups) {
    const std::optional<ResourceData> data = DataOf(icons, file.Size(), group, *groupsAt);
    if (!data) return std::nullopt;
    icons.groups.push_back(*data);
  }
  return icons;
}

std::optional<Bytes> ReadData(FileWindow& file, const IconResources& icons,
                              const ResourceData& data) {
  const std::optional<std::uint64_t> at =
      FileOffsetOf(icons.layout, file.Size(), data.rva, data.size);
  if (!at) return std::nullopt;
  return file.Read(*at, data.size);
}

void PutLe32(Bytes& bytes, std::uint32_t value) {
  for (int b = 0; b < 4; ++b) bytes.push_back((value >> (8 * b)) & 0xFF);
}

// An icon file of one image: the group entry's size, colours and depth, then
// the image's length and offset (just past the directory), then the image.
Bytes OneImageIconFile(std::span<const std::uint8_t> groupEntry, const Bytes& image) {
  Bytes out = {0, 0, 1, 0, 1, 0};
  out.insert(out.end(), groupEntry.begin(), groupEntry.begin() + kSizeInGroupEntry);
  PutLe32(out, static_cast<std::uint32_t>(image.size()));
  PutLe32(out, kFileHeaderBytes + kFileEntryBytes);
  out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace

bool LooksExecutable(std::span<const std::uint8_t> start) {
  return start.size() >= 2 && start[0] == 'M' && start[1] == 'Z';
}

int CountExecutableIcons(FileBytes& bytes) {
  FileWindow file(bytes);
  const std::optional<IconResources> icons = ReadIconResources(file);
  return icons ? static_cast<int>(icons->groups.size()) : 0;
}

std::optional<Bytes> ExecutableIconFile(FileBytes& bytes, int index, int wanted) {
  FileWindow file(bytes);
  std::optional<IconResources> icons = ReadIconResources(file);
  if (!icons || index < 0 || static_cast<std::size_t>(index) >= icons->groups.size() ||
      icons->imagesAt == 0) {
    return std::nullopt;
  }
  const std::optional<Bytes> group = ReadData(file, *icons, icons->groups[index]);
  const std::optional<std::size_t> chosen =
      group ? EntryToLoad(*group, IconDirectoryKind::ResourceGroup, wanted) : std::nullopt;
  if (!chosen) return std::nullopt;
  const std::span<const std::uint8_t> entry =
      std::span(*group).subspan(IconEntryAt(*chosen, IconDirectoryKind::ResourceGroup));
  const auto images = icons->directory->Table(icons->imagesAt);
  const ResourceEntry* image = images ? Numbered(*images, Le16(entry, kIdInGroupEntry)) : nullptr;
  const std::optional<ResourceData> data =
      image ? DataOf(*icons, file.Size(), *image, icons->imagesAt) : std::nullopt;
  const std::optional<Bytes> pixels = data ? ReadData(file, *icons, *data) : std::nullopt;
  if (!pixels) return std::nullopt;
  return OneImageIconFile(entry, *pixels);
}
