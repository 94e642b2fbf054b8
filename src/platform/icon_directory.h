// The directory at the head of an icon file, and of an icon group in an
// executable's resources: which image sizes an icon has, and which of them to
// draw at a given size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// An icon file's entries are 16 bytes (they end in the image's file offset),
// a resource group's 14 (they end in the image's resource number).
enum class IconDirectoryKind { File, ResourceGroup };

// The edge in pixels of each image the directory lists, in its order; an
// entry's width byte 0 stands for 256. Entries the bytes do not hold whole
// are left out; a directory that is not one of icons gives none.
std::vector<int> IconImageEdges(std::span<const std::uint8_t> directory, IconDirectoryKind kind);

// The bytes of a directory of `count` entries, its header included.
std::size_t IconDirectoryBytes(int count, IconDirectoryKind kind);

// The image to draw an icon from at `wanted` pixels: that size where the icon
// has it, else the nearest larger one, else the largest; 0 when it lists none.
int EdgeToLoad(const std::vector<int>& edges, int wanted);

// The byte offset of entry `i` in a directory.
std::size_t IconEntryAt(std::size_t i, IconDirectoryKind kind);

// The entry to draw an icon from at `wanted` pixels: of the images of the
// edge EdgeToLoad picks, the one with the most colours (the first of them on a
// tie). None when the directory lists no image.
std::optional<std::size_t> EntryToLoad(std::span<const std::uint8_t> directory,
                                       IconDirectoryKind kind, int wanted);
