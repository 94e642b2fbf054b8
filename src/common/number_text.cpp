#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// An exponent's digits as a number, held at a bound far beyond any double's
// exponent so that adding a mantissa's length to it cannot overflow.
long long ExponentValue(std::string_view exponent) {
  constexpr long long kFar = 1'000'000'000'000'000;
  const bool negative = !exponent.empty() && exponent.front() == '-';
  if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
    exponent.remove_prefix(1);
  }
  long long value = 0;
  for (const char digit : exponent) value = std::min(value * 10 + (digit - '0'), kFar);
  return negative ? -value : value;
}

// Whether a number that lies beyond a double's reach is too small for one
// rather than too large: the first significant digit stands right of the
// units, counting the exponent. A number of zeros only is small.
bool IsBelowOne(std::string_view number) {
  const std::size_t e = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return true;
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  long long position = first < point ? static_cast<long long>(point - first - 1)
                                     : -static_cast<long long>(first - point);
  if (e != std::string_view::npos) position += ExponentValue(number.substr(e + 1));
  return position < 0;
}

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

  // The collected number as a double; empty beyond the range of a double,
  // 0 when it is too small for one.
  std::optional<double> Value() const {
    std::string_view digits = number_;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range && IsBelowOne(digits)) return 0.0;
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
