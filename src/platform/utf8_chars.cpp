/*
 * Walks the text from its start, one sequence at a time, so a call takes longer the more
 * characters it passes; the other two functions cut the text at offsets found by Utf8Offset.
 */
#include "platform/utf8_chars.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the sequence that starts at text[i]; 1 for a stray or broken one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 1;
  // C0, C1 and F5 to FF start no valid sequence and keep length 1.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  // A sequence cut off by the end counts byte by byte: a final E2 82 is two characters.
  if (i + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return 1;
  }
  return length;
}

}  // namespace

std::size_t Utf8Offset(std::string_view text, std::size_t chars) {
  std::size_t offset = 0;
  for (std::size_t n = 0; n < chars && offset < text.size(); ++n) {
    offset += SequenceLength(text, offset);
  }
  return offset;
}

std::string_view Utf8Left(std::string_view text, std::size_t chars) {
  return text.substr(0, Utf8Offset(text, chars));
}

std::string_view Utf8CharAt(std::string_view text, std::size_t index) {
  const std::size_t start = Utf8Offset(text, index);
  // Past the end both offsets equal the size, which gives an empty view.
  return text.substr(start, Utf8Offset(text, index + 1) - start);
}
