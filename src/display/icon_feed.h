// The icon feed: reads the icon list record after record, cyclically, and
// hands every icon of every listed file to CycleStep. It never returns.
#pragma once

#include <string>

#include "iconlist/icon_list_reader.h"
#include "platform/icon_source.h"

struct DisplayContext;

// Loads each icon of one listed file into Pic_Orgn and runs CycleStep for it;
// gives the number of icons handed on.
int ShowIconsOf(DisplayContext& d, IconSource& icons, const std::string& path);

// Plays the list for ever. No list, a list without records, an empty grid or
// a pass that places no icon waits 100 ms with events served instead of spinning.
[[noreturn]] void RunFeed(DisplayContext& d, IconSource& icons, IconListReader* list);
