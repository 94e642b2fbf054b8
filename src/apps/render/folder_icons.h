// The render tool's icon list of real icons: the image files under one
// folder, listed by the Linux theme scan into the in-memory file tree.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files.h"

// Scans `folder` for PNG, SVG, XPM and ICO files and writes an icon list in
// `listFiles` holding one file per icon name and theme, the one that shows
// best at `iconEdge` pixels. A folder named "icons" (or ".icons") holds themes
// in its first level. Gives the number of icons listed: 0 for a missing or
// empty folder.
std::int32_t ListFolderIcons(const std::string& folder, int iconEdge, Files& listFiles);

// Whether some icon of the files in the icon list of `listFiles` decodes,
// trying them in the list's order up to the first that does. Of a list of
// which none does, the display would show empty cells, or no frame at all.
bool SomeListedIconDecodes(Files& listFiles);
