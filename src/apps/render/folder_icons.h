// The render tool's icon list of real icons: the image files under one
// folder, listed by the Linux theme scan into the in-memory file tree.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

// Scans `folder` for PNG, SVG, XPM and ICO files and writes an icon list in
// `listFiles` holding one file per icon name and theme, the one that shows
// best at `iconEdge` pixels. A folder named "icons" holds themes in its first
// level. Gives the number of icons listed: 0 for a missing or empty folder.
std::int32_t ListFolderIcons(const std::string& folder, int iconEdge, Files& listFiles);
