// Fuzzes the reading of the command line: the switch (its second character,
// upper-cased) and the preview's host window (the number from its fourth
// character on). The input is the command line as UTF-8, or any bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/command_switch.h"
#include "common/number_text.h"
#include "decimal_oracle.h"
#include "fuzz_check.h"
#include "platform/utf8_chars.h"

namespace {

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// Walking the text character by character covers it exactly, one to four
// bytes a character, and the character count gives the same end.
void CheckCharacterWalk(std::string_view text) {
  std::size_t chars = 0;
  for (std::string_view rest = text; !rest.empty(); ++chars) {
    const std::size_t length = Utf8Offset(rest, 1);
    FUZZ_CHECK(length >= 1 && length <= 4 && length <= rest.size());
    FUZZ_CHECK(Utf8CharAt(rest, 0) == rest.substr(0, length));
    rest.remove_prefix(length);
  }
  FUZZ_CHECK(Utf8Offset(text, chars) == text.size());
  FUZZ_CHECK(chars == 0 || Utf8Offset(text, chars - 1) < text.size());
  FUZZ_CHECK(Utf8Offset(text, chars + 1) == text.size());
}

void CheckSwitch(std::string_view commandLine) {
  const std::string commandSwitch = CommandSwitch(commandLine);
  const std::size_t second = Utf8Offset(commandLine, 1);
  FUZZ_CHECK(commandSwitch.empty() == (second == commandLine.size()));
  FUZZ_CHECK(commandSwitch.size() <= 4);
  FUZZ_CHECK(
      EqualIgnoringAsciiCase(commandSwitch, commandLine.substr(second, commandSwitch.size())));
  FUZZ_CHECK(!(commandSwitch.size() == 1 && commandSwitch[0] >= 'a' && commandSwitch[0] <= 'z'));
  // The first character is never looked at.
  FUZZ_CHECK(CommandSwitch("/" + commandSwitch) == commandSwitch);

  const StartMode mode = ModeOfSwitch(commandSwitch);
  FUZZ_CHECK((mode == StartMode::Preview) == (commandSwitch == "P"));
  FUZZ_CHECK((mode == StartMode::Settings) == (commandSwitch == "C"));
  FUZZ_CHECK((mode == StartMode::Run) == (commandSwitch == "S" || commandSwitch.empty()));
}

void CheckPreviewHandle(std::string_view commandLine) {
  const std::string_view numberText = commandLine.substr(Utf8Offset(commandLine, 3));
  const std::optional<double> number = ReadLeadingNumber(numberText);
  FUZZ_CHECK(number == decimal_oracle::LeadingNumber(numberText));

  NativeHandle expected = 0;
  if (number) {
    const double whole = std::nearbyint(*number);  // halves to even
    if (whole >= 0 && whole <= 4294967295.0) expected = static_cast<NativeHandle>(whole);
  }
  FUZZ_CHECK(PreviewHostHandle(commandLine) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view commandLine(reinterpret_cast<const char*>(data), size);
  CheckCharacterWalk(commandLine);
  CheckSwitch(commandLine);
  CheckPreviewHandle(commandLine);
  return 0;
}
