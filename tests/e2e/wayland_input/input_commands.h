// The test client's commands, one a line of its standard input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

struct MoveCommand {  // move X Y: the pointer to that point of the layout, in logical pixels
  int x;
  int y;
};
struct ClickCommand {    // click [left|middle|right]: a press and a release of the button
  std::uint32_t button;  // the evdev code (BTN_LEFT...)
};
struct KeyCommand {  // key NAME: a press and a release of the key typing that xkb keysym
  std::string keysym;
};
struct QuitCommand {};  // quit

using InputCommand = std::variant<MoveCommand, ClickCommand, KeyCommand, QuitCommand>;

// The command of one line; none, with why in `error`, when the line is not one.
std::optional<InputCommand> ParseCommand(const std::string& line, std::string& error);
