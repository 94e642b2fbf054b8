// The Linux program's texts in the user's language, through gettext: the
// catalogue of the domain "pikrim" for the locale's messages (LC_MESSAGES, or
// LANGUAGE's first choice that has one), English where none has the text.
#pragma once

#include <string>

#include "platform/texts.h"

inline constexpr const char* PikrimTextDomain = "pikrim";

// Looks the domain up in `folder` (which holds ja/LC_MESSAGES/pikrim.mo), in UTF-8 whatever
// the locale's character set, as the windows draw and the lines are written.
void BindLocaleTexts(const std::string& folder);

// The text the locale's catalogue gives for `english`; `english` itself without one.
std::string LocaleText(const char* english);

class LocaleTexts final : public Texts {
 public:
  std::string Text(const char* english) const override { return LocaleText(english); }
};
