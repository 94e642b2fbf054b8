/*
 * Checks the Japanese texts against the translation template: the msgids are read from the file
 * PIKRIM_TEXT_TEMPLATE names, and each must have a Japanese text that is neither empty nor the
 * English itself. The other test fixes what the lookups give for a text outside the catalogue.
 */
#include "platform/japanese_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// A quoted text of a catalogue, its escapes read.
std::string Unquoted(const std::string& quoted) {
  std::string text;
  for (std::size_t i = quoted.find('"') + 1; i < quoted.size() && quoted[i] != '"'; ++i) {
    if (quoted[i] != '\\') {
      text += quoted[i];
      continue;
    }
    // Stepping over the backslash here keeps an escaped quote from ending the loop.
    const char escaped = quoted[++i];
    text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
  }
  return text;
}

// Every msgid of the template but the header's empty one, each joined from its lines.
std::vector<std::string> TemplateTexts() {
  std::ifstream in(PIKRIM_TEXT_TEMPLATE);
  std::vector<std::string> texts;
  bool inMsgid = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("msgid ")) {
      texts.push_back(Unquoted(line));
      inMsgid = true;
    } else if (inMsgid && line.starts_with("\"")) {
      texts.back() += Unquoted(line);
    } else {
      inMsgid = false;
    }
  }
  // A text spread over several lines also starts as an empty msgid, so the empty ones can go only
  // once the continuation lines are joined.
  std::erase(texts, "");
  return texts;
}

TEST(JapaneseTexts, EveryTextOfTheTemplateHasItsJapanese) {
  const std::vector<std::string> texts = TemplateTexts();
  // With no texts read, the loop below would pass without checking anything.
  ASSERT_GE(texts.size(), 10u) << "no template read from " << PIKRIM_TEXT_TEMPLATE;
  for (const std::string& english : texts) {
    const char* japanese = FindJapaneseText(english);
    ASSERT_NE(japanese, nullptr) << "no Japanese in po/ja.po for: " << english;
    EXPECT_STRNE(japanese, "") << english;
    EXPECT_STRNE(japanese, english.c_str()) << english;
  }
}

TEST(JapaneseTexts, ATextOutsideTheCatalogueStaysAsWritten) {
  EXPECT_EQ(FindJapaneseText("Pikrim (Scan) "), nullptr);
  EXPECT_EQ(FindJapaneseText(""), nullptr);
  EXPECT_EQ(JapaneseText("no such text"), "no such text");
  EXPECT_EQ(JapaneseText("Pikrim (Scan)"), "ピクリム(Scan)");
}

}  // namespace
