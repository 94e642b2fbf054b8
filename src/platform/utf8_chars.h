// Counting characters, not bytes, in the program's UTF-8 texts.
#pragma once

#include <cstddef>
#include <string_view>

// The byte offset just after the first `chars` characters of text (its size
// when it holds fewer). A byte that does not start a valid sequence counts as
// one character, so any text can be walked.
std::size_t Utf8Offset(std::string_view text, std::size_t chars);

// The first `chars` characters of text.
std::string_view Utf8Left(std::string_view text, std::size_t chars);

// Character `index` (0-based) of text; empty when text is shorter.
std::string_view Utf8CharAt(std::string_view text, std::size_t index);
