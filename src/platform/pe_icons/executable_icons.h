// The icons of a Windows executable (program, library, screen saver, control
// panel item; PE32 or PE32+) read from its resources: its icon groups in the
// resource directory's order, each drawn from its icon images. A file whose
// headers or resource directory do not hold together gives no icon.
#pragma once

#include <optional>

#include "platform/pe_icons/file_window.h"

// Whether the file's first bytes are an executable's ("MZ").
bool LooksExecutable(std::span<const std::uint8_t> start);

// How many icons the shell's extraction counts in the file: its icon groups.
// 0 when it holds none or is no sound executable.
int CountExecutableIcons(FileBytes& file);

// Icon `index` as an icon file listing the group's one image to draw at
// `wanted` pixels (that size, else the nearest larger, else the largest).
// None when there is no such icon or its image does not lie within the file.
std::optional<Bytes> ExecutableIconFile(FileBytes& file, int index, int wanted);
