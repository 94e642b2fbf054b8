// Reading numbers out of texts: the stored settings and the preview switch.
#pragma once

#include <optional>
#include <string_view>

// A stored text as a number. Blanks and tabs around it are ignored; the rest
// must be one decimal number: an optional sign, digits with an optional point
// (".5" and "5." count), and an optional exponent ("1e3" is 1000). Hex, group
// separators, "inf", "nan", an empty or blank text and a number beyond the
// range of a double do not read as a number; one too small for a double
// ("1e-400") reads as 0.
std::optional<double> ReadStoredNumber(std::string_view text);

// The number that text starts with, read the way a command line's number is
// read: blanks and tabs are skipped wherever they stand, reading stops at the
// first character that cannot continue the number, and text without a number
// gives 0. Empty when the number lies beyond the range of a double; one too
// small for a double gives 0.
std::optional<double> ReadLeadingNumber(std::string_view text);
