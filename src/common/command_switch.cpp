/*
 * Reads a command line by character position: the second character picks the mode, and only
 * Preview goes on to read a window number.
 */
#include "common/command_switch.h"

#include <optional>

#include "common/number_text.h"
#include "platform/numeric.h"
#include "platform/utf8_chars.h"

std::string CommandSwitch(std::string_view commandLine) {
  std::string second(Utf8CharAt(commandLine, 1));
  // A character of several bytes passes through unchanged, and ModeOfSwitch then gives None for
  // it.
  if (second.size() == 1 && second[0] >= 'a' && second[0] <= 'z') {
    second[0] = static_cast<char>(second[0] - 'a' + 'A');
  }
  return second;
}

StartMode ModeOfSwitch(std::string_view commandSwitch) {
  if (commandSwitch == "P") return StartMode::Preview;
  if (commandSwitch == "C") return StartMode::Settings;
  if (commandSwitch == "S" || commandSwitch.empty()) return StartMode::Run;
  return StartMode::None;
}

NativeHandle PreviewHostHandle(std::string_view commandLine) {
  const std::string_view number = commandLine.substr(Utf8Offset(commandLine, 3));
  const std::optional<double> value = ReadLeadingNumber(number);
  if (!value) return 0;
  const double whole = RoundHalfEvenValue(*value);
  // Tested before the cast, because converting a double outside the integer's range is undefined;
  // -0.4 has already rounded to zero and passes.
  if (whole < 0 || whole > 4294967295.0) return 0;
  return static_cast<NativeHandle>(whole);
}

StartRequest StartRequestOf(std::string_view commandLine) {
  const std::string commandSwitch = CommandSwitch(commandLine);
  StartRequest request;
  request.mode = ModeOfSwitch(commandSwitch);
  if (request.mode == StartMode::Preview) request.previewHost = PreviewHostHandle(commandLine);
  // A lone "/" has no second character, so it runs with switchGiven false although
  // commandLineEmpty is false too.
  request.switchGiven = !commandSwitch.empty();
  request.commandLineEmpty = commandLine.empty();
  return request;
}
