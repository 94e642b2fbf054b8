/*
 * Turns a line into a command by its first word; a wrong verb or argument leaves the command
 * unset, so one check at the end words every error.
 */
#include "input_commands.h"

#include <linux/input-event-codes.h>

#include <sstream>

namespace {

std::optional<std::uint32_t> ButtonNamed(const std::string& name) {
  if (name.empty() || name == "left") return BTN_LEFT;
  if (name == "middle") return BTN_MIDDLE;
  if (name == "right") return BTN_RIGHT;
  return std::nullopt;
}

}  // namespace

std::optional<InputCommand> ParseCommand(const std::string& line, std::string& error) {
  std::istringstream words(line);
  std::string verb, extra;
  words >> verb;
  std::optional<InputCommand> command;
  if (verb == "move") {
    int x = 0, y = 0;
    if (words >> x >> y) command = MoveCommand{x, y};
  } else if (verb == "click") {
    std::string name;
    // A bare "click" leaves the name empty, which ButtonNamed takes as left.
    words >> name;
    if (const auto button = ButtonNamed(name)) command = ClickCommand{*button};
  } else if (verb == "key") {
    std::string name;
    if (words >> name) command = KeyCommand{name};
  } else if (verb == "quit") {
    command = QuitCommand{};
  }
  // A leftover word refuses the line too: "move 3 4 5" fails, while trailing blanks pass.
  if (!command || words >> extra) {
    error = "not a command: \"" + line + "\" (move X Y, click [left|middle|right], key NAME, quit)";
    return std::nullopt;
  }
  return command;
}
