// The Windows program's texts: the system's own Japanese for every English
// text marked for the catalogue, as po/ja.po gives them (the build turns the
// catalogue into a table, so each text is spelled once in each language).
#pragma once

#include <string>
#include <string_view>

// The Japanese for `english`; null for a text the catalogue does not hold.
const char* FindJapaneseText(std::string_view english);

// The Japanese for `english`, or `english` itself where the catalogue has none.
std::string JapaneseText(const char* english);
