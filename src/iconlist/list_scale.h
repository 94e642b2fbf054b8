// The pixels per inch an icon list's sizes were chosen for, kept in a small
// file beside it (the list's path and ".dpi"): a list made for another
// scale shows its icons at the wrong sizes, and is scanned anew.
#pragma once

#include <optional>

#include "platform/files.h"

// The scale of the list found; empty when there is no list or no readable note
// (a list made before the note was kept, or by hand).
std::optional<int> ListMadeAtDpi(Files& files);
// Notes the scale beside the list found; false when that fails.
bool KeepListDpi(Files& files, int dpi);
