/*
 * Checks cutting and indexing UTF-8 text by character, past its end too.
 */
#include "platform/utf8_chars.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Chars, CountsCharactersNotBytes) {
  EXPECT_EQ(Utf8Left("C:\\TOOLS", 3), "C:\\");
  EXPECT_EQ(Utf8Left("ピクリム.pth", 3), "ピクリ");
  EXPECT_EQ(Utf8Left("ab", 3), "ab");
  EXPECT_EQ(Utf8CharAt("/ｓx", 1), "ｓ");
  EXPECT_EQ(Utf8CharAt("/", 1), "");
}

TEST(Utf8Chars, TakesABrokenByteAsOneCharacter) {
  EXPECT_EQ(Utf8CharAt("\xe3\x83x", 0), "\xe3");  // cut sequence
  EXPECT_EQ(Utf8CharAt("\xe3\x83x", 1), "\x83");
  EXPECT_EQ(Utf8CharAt("\xe3\x83x", 2), "x");
  // An unfinished four-byte sequence counts as three characters, so asking for 5 stops at the end,
  // 3.
  EXPECT_EQ(Utf8Offset("\xf0\x9f\x98", 5), 3u);
}

}  // namespace
