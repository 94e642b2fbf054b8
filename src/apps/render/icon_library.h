// The render tool's icon library: synthetic files in a memory file tree and
// an icon list of them written by the scan's own writer.
#pragma once

#include "platform/fakes/memory_files.h"
#include "platform/fakes/synthetic_icons.h"

// Forty libraries "C:\Icons\lib01.dll" .. "lib40.dll" holding 1 to 12 icons
// each, and two icon files among them, all listed in the icon list.
void AddIconLibrary(MemoryFiles& files, SyntheticIcons& icons);
