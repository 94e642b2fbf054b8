// The texts a user reads, each asked for by its English wording: that wording
// is what an English user reads and the key of its translations in po/ (the
// Windows program's Japanese, the Linux program's message catalogue).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks an English text for the catalogue where it is written apart from the
// place that looks it up (xgettext finds the texts by this name and by Text).
constexpr const char* N_(const char* english) { return english; }

class Texts {
 public:
  virtual ~Texts() = default;
  // The text to show for `english`, a text marked for the catalogue: in the
  // user's language where there is one, else `english` itself.
  virtual std::string Text(const char* english) const = 0;
};

// The texts as they are written, in English.
class WrittenTexts final : public Texts {
 public:
  std::string Text(const char* english) const override { return english; }
};

// A looked-up text with its blanks filled: "%s" takes the next value, "%N$s"
// value N (1-based; a translation may put them in another order), "%%" is a
// per cent sign. A blank without its value stays empty.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);
