/*
 * Turns the argument list and the XSCREENSAVER_WINDOW text into a StartOptions, or stops at the
 * first unusable argument with a message and an empty result. Arguments are read from left to
 * right. The environment's window is looked at only afterwards, and only when no -window-id was
 * given. Both sources pass the same window id check.
 */
#include "apps/x11/start_options.h"

#include <cerrno>
#include <cstdlib>

namespace {

// A window id in decimal or, with 0x, in hexadecimal; never 0.
std::optional<unsigned long> WindowId(const std::string& text) {
  // strtoul would accept "-1" and wrap it round to a huge id, so a leading sign is refused
  // beforehand.
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  // strtoul reports overflow through errno and never resets it, so an old value would look like a
  // failure.
  errno = 0;
  char* end = nullptr;
  const unsigned long id = std::strtoul(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || id == 0) return std::nullopt;
  return id;
}

// "-name" and "--name" alike give "name".
std::string OptionName(const std::string& arg) {
  if (arg.starts_with("--")) return arg.substr(2);
  if (arg.starts_with("-")) return arg.substr(1);
  // Text without a dash gives an empty name, which matches no option and so ends as an unknown
  // one.
  return {};
}

}  // namespace

std::optional<StartOptions> ReadStartOptions(const std::vector<std::string>& args,
                                             const char* screensaverWindow, std::string& error) {
  StartOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string name = OptionName(args[i]);
    if (name == "help" || name == "h") {
      options.help = true;
    } else if (name == "root") {
      options.root = true;
    } else if (name == "window-id") {
      if (i + 1 == args.size()) {
        error = args[i] + " needs a window id";
        return std::nullopt;
      }
      // The id is the following argument, so i steps past it; a repeated -window-id replaces the
      // earlier one.
      options.window = WindowId(args[++i]);
      if (!options.window) {
        error = args[i - 1] + " needs a window id, not \"" + args[i] + "\"";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + args[i] + "\" (see --help)";
      return std::nullopt;
    }
  }
  // A variable that is set but empty counts as unset.
  if (!options.window && screensaverWindow && *screensaverWindow) {
    options.window = WindowId(screensaverWindow);
    if (!options.window) {
      error = std::string("XSCREENSAVER_WINDOW holds no window id: \"") + screensaverWindow + "\"";
      return std::nullopt;
    }
  }
  return options;
}

std::string HelpText() {
  return "Usage: pikrim [-root] [-window-id ID]\n"
         "Pikrim, the icon screen saver: icons fly into a grid and are cleared away again.\n"
         "\n"
         "  -root          draw into the root window (or the window XSCREENSAVER_WINDOW names),\n"
         "                 watching no input; SIGTERM or SIGINT ends it\n"
         "  -window-id ID  the same in the window ID (decimal, or hexadecimal with 0x)\n"
         "  -help          this text\n"
         "Every option may also be written with two dashes.\n"
         "\n"
         "Alone, pikrim covers the primary monitor, shows the other monitors black and hides\n"
         "the pointer; a click, a movement or any key ends it. There is no music on Linux, so\n"
         "every key ends it, the arrow keys too.\n";
}
