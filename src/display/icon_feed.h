// The icon feed: reads the icon list record after record, cyclically, and
// hands every icon of every listed file to CycleStep. It never returns.
#pragma once

#include <functional>
#include <string>

#include "iconlist/icon_list_reader.h"
#include "platform/icon_source.h"

struct DisplayContext;

// Loads each icon of one listed file into Pic_Orgn and runs CycleStep for it;
// gives the number of icons handed on.
int ShowIconsOf(DisplayContext& d, IconSource& icons, const std::string& path);

// Hears at the end of every pass whether it drew an icon, and once, for a
// list that holds no record, that it draws none.
using PassWatch = std::function<void(bool drewIcons)>;

// Plays the list for ever. No list, a list without records, an empty grid or
// a pass that places no icon waits with events served instead of spinning:
// 100 ms first, then twice as long each time up to a few seconds, and never
// less than nineteen times the pass's own time, so a list whose files are
// all gone costs at most a twentieth of a core.
[[noreturn]] void RunFeed(DisplayContext& d, IconSource& icons, IconListReader* list,
                          const PassWatch& watch = {});
