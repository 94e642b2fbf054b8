// The command line of the Linux program, pikrim, as XScreenSaver and its
// users give it: where to draw, a new scan, saving, one option per setting,
// each overriding the stored value for the run, and the options every
// XScreenSaver hack takes.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/settings.h"
#include "platform/color_names.h"
#include "platform/raster/surface.h"
#include "platform/settings_store.h"
#include "platform/texts.h"

// Where the display draws.
enum class SaverWindow {
  Window,      // an ordinary window (-window, the default), ended when closed or by q or Escape
  FullScreen,  // full screen on the primary monitor (-fullscreen), ended by input
  Root,        // the screen's root window (-root), ended by a signal
  Given,       // the window windowId (-window-id, XSCREENSAVER_WINDOW), ended by a signal
};

// The window system drawn through.
enum class SaverHost {
  Automatic,  // Wayland where WAYLAND_DISPLAY is set, unless a saver daemon of X11 started it
  X11,        // -x11
  Wayland,    // -wayland
};

struct SaverOptions {
  SaverWindow window = SaverWindow::Window;
  SaverHost host = SaverHost::Automatic;
  std::string output;       // -output: the Wayland output that shows the grid; empty for the first
  int whenIdleSeconds = 0;  // -when-idle: show the display after this long idle, again and again
  std::uint32_t windowId = 0;  // for SaverWindow::Given
  // The given window is the -window window a parent pikrim keeps
  // (-own-window-id, which that parent passes): the stored settings apply.
  bool ownWindowGiven = false;
  std::string display;   // -display: the X display to open; empty for $DISPLAY
  std::string geometry;  // -geometry: the window's size and place, as X parses it
  bool sync = false;     // -sync: every X request made synchronously, for debugging
  bool fps = false;      // -fps: the frame rate and the load shown in a corner
  bool scan = false;     // -scan: search the icon folders again
  bool save = false;     // -save: store the given settings, then end
  bool help = false;     // --help: print SaverHelpText, then end
  // -fill, -clear: the fill effect and the clear sequence (1..8) played in
  // every cycle, for trying one out; 0 leaves the shuffled order.
  int fill = 0, clear = 0;
  // Each setting the command line gives, as its store key and the text the
  // settings dialog would store for it, in the order first given; a setting
  // given again takes the later value.
  std::vector<std::pair<std::string, std::string>> settingTexts;
  // One line for each option taken that means nothing here (-mono on a
  // true-colour program) or was brought within its range.
  std::vector<std::string> notes;
};

// Whether the stored settings apply under the options: only when pikrim runs
// on its own. Under a saver daemon (-root, a given window) what the daemon
// passes is the whole truth, over the defaults its settings panel shows.
bool StoredSettingsApply(const SaverOptions& options);

// The host the options choose, given WAYLAND_DISPLAY's value (nullptr when
// unset): never Automatic. A daemon of X11 gives -root or a window to draw into.
SaverHost ChosenHost(const SaverOptions& options, const char* waylandDisplay);

// The exit status of a bad command line.
inline constexpr int BadCommandLineStatus = 2;

struct ParsedSaverOptions {
  SaverOptions options;
  std::string error;  // one line naming the fault; empty for a good command line
};

// The store under a saver daemon: nothing stored is read, nothing is written.
class NoStoredSettings final : public SettingsStore {
 public:
  std::string Read(const std::string&, const std::string&, const std::string&,
                   const std::string& defaultText) override {
    return defaultText;
  }
  void Write(const std::string&, const std::string&, const std::string&,
             const std::string&) override {}
};

// Reads the arguments after the program's name. Every option is taken with
// one or two dashes, and a value either as the next argument or after '='.
// windowVariable is XSCREENSAVER_WINDOW's value (nullptr when unset), which
// means the same as -window-id; an explicit -window-id wins over it, and
// either over the last of -root, -window and -fullscreen. Colours are
// #RRGGBB or a name lookUpColorName knows. The fault is worded in `texts`.
ParsedSaverOptions ParseSaverOptions(const std::vector<std::string>& args,
                                     const char* windowVariable,
                                     const ColorNameLookup& lookUpColorName, const Texts& texts);

// The text of --help, in `texts`.
std::string SaverHelpText(const Texts& texts);

// The store as LoadSettings sees it with the command line's settings over it;
// writes go to the store.
class OptionsOverStore final : public SettingsStore {
 public:
  OptionsOverStore(SettingsStore& store, const SaverOptions& options)
      : store_(store), options_(options) {}
  std::string Read(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& defaultText) override;
  void Write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& text) override {
    store_.Write(app, section, key, text);
  }

 private:
  SettingsStore& store_;
  const SaverOptions& options_;
};

// The command line as the program's start takes it: the options to run with,
// once their notes are written to err; or, once the help is printed to out or
// the fault as one line to err, the status to exit with (0, or
// BadCommandLineStatus).
std::variant<SaverOptions, int> TakeSaverCommandLine(const std::vector<std::string>& args,
                                                     const char* windowVariable,
                                                     const ColorNameLookup& lookUpColorName,
                                                     const Texts& texts, std::ostream& out,
                                                     std::ostream& err);

// Fills settings as LoadSettings does, from the store with the command
// line's settings over it.
void LoadSettingsWithOptions(SettingsStore& store, const SaverOptions& options, Settings& settings);

// Writes the command line's settings into the store (-save); keys it does
// not give keep their stored texts.
void SaveOptionSettings(const SaverOptions& options, SettingsStore& store);
