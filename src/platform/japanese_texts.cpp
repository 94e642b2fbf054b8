/*
 * Finds the Japanese of an English text by binary search in a table built into the program, and
 * falls back to the English text when the table has no entry.
 */
#include "platform/japanese_texts.h"

#include <algorithm>
#include <iterator>

namespace {

struct TranslatedText {
  std::string_view english;
  const char* japanese;
};

// kJapaneseTexts, sorted by their English texts; made from po/ja.po by
// cmake/japanese_texts_table.py.
#include "japanese_texts_table.inc"

}  // namespace

const char* FindJapaneseText(std::string_view english) {
  const auto found = std::lower_bound(
      std::begin(kJapaneseTexts), std::end(kJapaneseTexts), english,
      [](const TranslatedText& entry, std::string_view key) { return entry.english < key; });
  // The search stops at the first entry not below the key, which may be another text.
  return found != std::end(kJapaneseTexts) && found->english == english ? found->japanese : nullptr;
}

std::string JapaneseText(const char* english) {
  const char* japanese = FindJapaneseText(english);
  return japanese ? japanese : english;
}
