#include "platform/linux/locale_texts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/x11/temp_tree.h"

namespace {

constexpr const char* kJapanese = "ja_JP.UTF-8";

// The lookup in the build's catalogues under a locale the test sets; the C
// locale and no LANGUAGE again after it.
class LocaleTextsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { BindLocaleTexts(PIKRIM_LOCALE_FOLDER); }
  void TearDown() override {
    unsetenv("LANGUAGE");
    unsetenv("LOCPATH");
    std::setlocale(LC_ALL, "C");
  }

  TempTree scratch_;
};

// Under the Japanese locale, made with localedef in a scratch folder where the
// system has not generated it; skipped when it cannot be had.
class JapaneseLocaleTextsTest : public LocaleTextsTest {
 protected:
  void SetUp() override {
    if (std::setlocale(LC_ALL, kJapanese)) return;
    const std::string made = scratch_.Path(kJapanese);
    const std::string command = "localedef -i ja_JP -f UTF-8 '" + made + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0) {
      setenv("LOCPATH", scratch_.Path().c_str(), 1);
      if (std::setlocale(LC_ALL, kJapanese)) return;
    }
    GTEST_SKIP() << "no locale " << kJapanese << ": not generated (scripts/setup.sh, as root) "
                 << "and localedef could not make it";
  }
};

TEST_F(LocaleTextsTest, EnglishUnderTheCAndPosixLocales) {
  for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
    SCOPED_TRACE(locale);
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
    EXPECT_EQ(LocaleText("Cancel"), "Cancel");
    EXPECT_EQ(LocaleText("Pikrim (Scan)"), "Pikrim (Scan)");
  }
  // Under C gettext heeds no LANGUAGE.
  std::setlocale(LC_ALL, "C");
  setenv("LANGUAGE", "ja", 1);
  EXPECT_EQ(LocaleText("Cancel"), "Cancel");
}

TEST_F(JapaneseLocaleTextsTest, TheSystemsOwnJapanese) {
  EXPECT_EQ(LocaleText("Pikrim (Main)"), "ピクリム(Main)");
  EXPECT_EQ(LocaleText("Pikrim (Scan)"), "ピクリム(Scan)");
  EXPECT_EQ(LocaleText("(icons / files)"), "（アイコン数／ファイル数）");
  EXPECT_EQ(LocaleText("Cancel"), "ｷｬﾝｾﾙ");
  EXPECT_EQ(LocaleText("a text no catalogue holds"), "a text no catalogue holds");
}

TEST_F(JapaneseLocaleTextsTest, LanguagesFirstChoiceWithACatalogueWins) {
  setenv("LANGUAGE", "en", 1);
  EXPECT_EQ(LocaleText("Cancel"), "Cancel");
  setenv("LANGUAGE", "fr:ja:en", 1);
  EXPECT_EQ(LocaleText("Cancel"), "ｷｬﾝｾﾙ");
}

TEST_F(JapaneseLocaleTextsTest, TheTextsAreUtf8WhateverTheLocalesCharacterSet) {
  // Without the domain's own character set gettext would give them in ASCII here.
  std::setlocale(LC_CTYPE, "C");
  EXPECT_EQ(LocaleText("Cancel"), "ｷｬﾝｾﾙ");
}

}  // namespace
