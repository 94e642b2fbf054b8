#include "startup/number_text.h"

#include <charconv>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Walks the characters of one number, optionally stepping over blanks
// between them, and collects them without the blanks.
class NumberScanner {
 public:
  NumberScanner(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {}

  // Scans [sign] digits [. digits] [e [sign] digits] from the current
  // position. An exponent is taken only when digits follow it.
  void Scan() {
    Take("+-");
    mantissaDigits_ = TakeDigits();
    if (Take(".")) mantissaDigits_ += TakeDigits();
    if (mantissaDigits_ == 0) return;
    const std::size_t markPos = pos_, markSize = number_.size();
    if (Take("eE")) {
      Take("+-");
      if (TakeDigits() == 0) {
        pos_ = markPos;
        number_.resize(markSize);
      }
    }
  }

  void SkipBlanks() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
  }
  bool AtEnd() const { return pos_ == text_.size(); }
  bool HasDigits() const { return mantissaDigits_ > 0; }

  // The collected number as a double; empty beyond the range of a double.
  std::optional<double> Value() const {
    std::string_view digits = number_;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value + 0.0;  // no negative zero
  }

 private:
  // Takes one character out of `set` at the current position.
  bool Take(std::string_view set) {
    const std::size_t at = NextPos();
    if (at >= text_.size() || set.find(text_[at]) == std::string_view::npos) return false;
    number_ += text_[at];
    pos_ = at + 1;
    return true;
  }

  std::size_t TakeDigits() {
    std::size_t count = 0;
    while (Take("0123456789")) ++count;
    return count;
  }

  std::size_t NextPos() const {
    std::size_t at = pos_;
    if (skipBlanks_) {
      while (at < text_.size() && IsBlank(text_[at])) ++at;
    }
    return at;
  }

  std::string_view text_;
  bool skipBlanks_;
  std::size_t pos_ = 0;
  std::size_t mantissaDigits_ = 0;
  std::string number_;
};

}  // namespace

std::optional<double> ReadStoredNumber(std::string_view text) {
  NumberScanner scanner(text, false);
  scanner.SkipBlanks();
  scanner.Scan();
  scanner.SkipBlanks();
  if (!scanner.HasDigits() || !scanner.AtEnd()) return std::nullopt;
  return scanner.Value();
}

std::optional<double> ReadLeadingNumber(std::string_view text) {
  NumberScanner scanner(text, true);
  scanner.Scan();
  if (!scanner.HasDigits()) return 0.0;
  return scanner.Value();
}
