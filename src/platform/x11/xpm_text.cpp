#include "platform/x11/xpm_text.h"

#include <algorithm>
#include <string_view>

#include "platform/x11/icon_file_limits.h"

namespace {

constexpr std::string_view kSignature = "/* XPM */";

// Walks C text: comments are passed over, strings taken whole.
class CText {
 public:
  explicit CText(std::span<const std::uint8_t> text)
      : text_(reinterpret_cast<const char*>(text.data()), text.size()) {}

  // Moves just past the next `c` outside comments and strings; false when there is none.
  bool PassNext(char c) {
    for (char found = 0; NextOutsideComments(found);) {
      if (found == c) return true;
      if (found == '"' && !PassString()) return false;
    }
    return false;
  }

  // The next string outside comments; none at the array's end, or when a
  // string is not closed or holds a NUL.
  std::optional<std::string_view> NextString() {
    for (char found = 0; NextOutsideComments(found);) {
      if (found == '}') return std::nullopt;
      if (found != '"') continue;
      const std::size_t start = at_;
      if (!PassString()) return std::nullopt;
      const std::string_view string = text_.substr(start, at_ - 1 - start);
      if (string.find('\0') != std::string_view::npos) return std::nullopt;
      return string;
    }
    return std::nullopt;
  }

 private:
  // The next character that is not within a comment, moved past.
  bool NextOutsideComments(char& found) {
    while (at_ < text_.size()) {
      if (text_.compare(at_, 2, "/*") == 0) {
        const std::size_t end = text_.find("*/", at_ + 2);
        at_ = end == std::string_view::npos ? text_.size() : end + 2;
        continue;
      }
      found = text_[at_++];
      return true;
    }
    return false;
  }

  // Moves past the closing quote of the string just opened.
  bool PassString() {
    const std::size_t end = text_.find('"', at_);
    if (end == std::string_view::npos) return false;
    at_ = end + 1;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers at the start of the header as `sscanf("%d %d %d %d %d %d")`
// reads them: each after any white space, with an optional sign. A value
// beyond the bounds of an image is kept as -1.
std::vector<std::int64_t> HeaderNumbers(std::string_view header) {
  constexpr std::int64_t kBeyond = std::int64_t{1} << 40;
  std::vector<std::int64_t> numbers;
  std::size_t at = 0;
  while (numbers.size() < 6) {
    while (at < header.size() && IsCSpace(header[at])) ++at;
    const bool negative = at < header.size() && header[at] == '-';
    if (at < header.size() && (header[at] == '-' || header[at] == '+')) ++at;
    if (at >= header.size() || !IsDigit(header[at])) break;
    std::int64_t value = 0;
    for (; at < header.size() && IsDigit(header[at]); ++at) {
      value = std::min(kBeyond, value * 10 + (header[at] - '0'));
    }
    numbers.push_back(negative || value == kBeyond ? -1 : value);
  }
  return numbers;
}

bool InRange(std::int64_t value, std::int64_t most) { return value >= 1 && value <= most; }

}  // namespace

bool LooksXpm(std::span<const std::uint8_t> text) {
  return text.size() >= kSignature.size() &&
         std::equal(kSignature.begin(), kSignature.end(), text.begin());
}

std::optional<XpmText> ReadXpmText(std::span<const std::uint8_t> bytes) {
  if (!LooksXpm(bytes)) return std::nullopt;
  CText text(bytes.subspan(kSignature.size()));
  if (!text.PassNext('{')) return std::nullopt;
  const std::optional<std::string_view> header = text.NextString();
  if (!header) return std::nullopt;
  const std::vector<std::int64_t> numbers = HeaderNumbers(*header);
  if (numbers.size() != 4 && numbers.size() != 6) return std::nullopt;
  const std::int64_t width = numbers[0], height = numbers[1], colors = numbers[2], cpp = numbers[3];
  if (!ImageSizeAllowed(width, height) || !InRange(colors, kMaxXpmColors) ||
      !InRange(cpp, kMaxXpmCharsPerPixel)) {
    return std::nullopt;
  }
  XpmText xpm{static_cast<int>(width),
              static_cast<int>(height),
              static_cast<int>(colors),
              static_cast<int>(cpp),
              {std::string(*header)}};
  const std::size_t rowChars = static_cast<std::size_t>(width * cpp);
  for (std::int64_t i = 0; i < colors + height; ++i) {
    const std::optional<std::string_view> string = text.NextString();
    if (!string || (i >= colors && string->size() < rowChars)) return std::nullopt;
    xpm.strings.emplace_back(*string);
  }
  return xpm;
}

std::vector<const char*> XpmData(const XpmText& text) {
  std::vector<const char*> data;
  data.reserve(text.strings.size() + 1);
  for (const std::string& string : text.strings) data.push_back(string.c_str());
  data.push_back(nullptr);
  return data;
}
