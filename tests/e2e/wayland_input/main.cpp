// wl_test_input: the e2e cases' hands on a Wayland seat. It adds a virtual pointer and a virtual
// keyboard (the us layout) to the compositor's seat, prints "ready" once the seat has both, then
// runs the commands of its standard input, one a line, until its end or "quit":
//
//   move X Y                   the pointer to (X, Y) of the layout, in logical pixels
//   click [left|middle|right]  a press and a release of the button (left when none is named)
//   key NAME                   a press and a release of the key of that xkb keysym ("a", "Escape")
//
// Each command is followed by a roundtrip and answered with one line: "done" once the compositor
// has handled it, or "error: WHY". The layout is the box around the outputs' logical places, as
// xdg-output tells them at each move, or WIDTHxHEIGHT at (0, 0) with --extent.
//
//   wl_test_input [--extent WIDTHxHEIGHT]
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "display_wait.h"
#include "input_commands.h"
#include "input_session.h"

namespace {

std::optional<LayoutBox> ExtentOf(const std::string& text) {
  LayoutBox box;
  char separator = 0;
  if (std::sscanf(text.c_str(), "%dx%d%c", &box.width, &box.height, &separator) != 2 ||
      box.width <= 0 || box.height <= 0) {
    return std::nullopt;
  }
  return box;
}

void Answer(const std::string& failure) {
  std::cout << (failure.empty() ? "done" : "error: " + failure) << std::endl;
}

// Runs one command line; false when it was "quit".
bool Run(InputSession& session, const std::string& line) {
  std::string error;
  const std::optional<InputCommand> command = ParseCommand(line, error);
  if (!command) {
    Answer(error);
    return true;
  }
  if (std::holds_alternative<QuitCommand>(*command)) return false;
  if (const auto* move = std::get_if<MoveCommand>(&*command)) {
    Answer(session.Move(move->x, move->y));
  } else if (const auto* click = std::get_if<ClickCommand>(&*command)) {
    Answer(session.Click(click->button));
  } else if (const auto* key = std::get_if<KeyCommand>(&*command)) {
    Answer(session.Key(key->keysym));
  }
  return true;
}

// Reads the commands as they come while dispatching the compositor's events (outputs added,
// moved or rescaled), so a vanished compositor is noticed at once. Returns the exit status.
int RunCommands(InputSession& session) {
  std::string pending;
  char chunk[4096];
  while (true) {
    const Woken woken = WaitOnce(session.Display(), STDIN_FILENO, std::nullopt);
    if (woken == Woken::Failed) {
      Answer("the connection to the compositor broke");
      return 1;
    }
    if (woken != Woken::Other) continue;
    const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      // A last line without its newline still counts.
      if (!pending.empty()) Run(session, pending);
      return 0;
    }
    pending.append(chunk, static_cast<std::size_t>(got));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!Run(session, line)) return 0;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<LayoutBox> extent;
  if (argc == 3 && std::string(argv[1]) == "--extent") extent = ExtentOf(argv[2]);
  if (argc != 1 && !extent) {
    std::cerr << "usage: wl_test_input [--extent WIDTHxHEIGHT]" << std::endl;
    return 2;
  }
  InputSession session;
  std::string failure = session.Connect(extent);
  if (failure.empty()) failure = session.AddDevices();
  if (!failure.empty()) {
    Answer(failure);
    return 1;
  }
  std::cout << "ready" << std::endl;
  return RunCommands(session);
}
