/*
 * Turns the saver's command line into options, and lays the settings among them over the stored
 * ones. A table ties each option name to an action and a kind of value; the parser walks the
 * arguments, looks each one up and either fills in a plain option or records a setting as text
 * under its store key. The window is chosen only after the last argument, because it depends on
 * several options and an environment variable. Recorded settings go through the same loading code
 * as stored ones, by way of a store that answers from the options first, or are written out for
 * later runs. The first fault stops the parsing, while notes only pile up to be printed.
 */
#include "startup/saver_options.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "common/number_text.h"
#include "common/setting_keys.h"
#include "platform/numeric.h"
#include "platform/store_names.h"
#include "platform/texts.h"
#include "settings/settings_dialog_model.h"
#include "startup/load_settings.h"

namespace {

// The parser itself tests only for None, which forbids a value, and for Number against Color under
// Action::Setting. Otherwise the action decides how the value is read.
enum class ValueKind { None, Number, Color, WindowId, Text };

// Apply has a case for every action and no default, so a compiler that warns about unhandled
// enumerators can point out a new action left without one.
enum class Action {
  Root,
  WindowId,
  OwnWindowId,  // the -window window, which a parent pikrim keeps
  OwnWindow,    // -window
  FullScreen,   // -fullscreen
  Display,
  Geometry,
  HostX11,
  HostWayland,
  Output,
  WhenIdle,
  Sync,
  Fps,
  NoFps,
  Delay,    // the pause in microseconds, the hacks' unit
  Ignored,  // taken, with a note that it means nothing to a true-colour program
  Scan,
  Save,
  Help,
  Fill,
  Clear,
  Setting,  // a number or a colour for `key`
  FlagOn,   // `key` becomes 1
  FlagOff,  // `key` becomes 0
};

// Setting, FlagOn and FlagOff need `key`. `range` must be set for every option that goes through
// ReadNumber, which follows the pointer without a test; -delay has none because ApplyDelay checks
// its number itself.
struct OptionRule {
  std::string_view name;  // without its dashes
  Action action;
  ValueKind value;
  const char* key = nullptr;           // the setting's store key
  const ScrollRange* range = nullptr;  // a number's range
};

// The fill effects and the clear sequences, by number.
constexpr ScrollRange kEffectRange{1, 8, 1, 1};
// -when-idle's seconds: up to a day.
constexpr ScrollRange kIdleRange{1, 86400, 1, 1};

// An ignored option still needs the right kind: -visual is Text so that its argument is consumed
// with it and not taken for the next option.
constexpr OptionRule kOptions[] = {
    {"root", Action::Root, ValueKind::None},
    {"window-id", Action::WindowId, ValueKind::WindowId},
    {"own-window-id", Action::OwnWindowId, ValueKind::WindowId},
    {"window", Action::OwnWindow, ValueKind::None},
    {"fullscreen", Action::FullScreen, ValueKind::None},
    {"display", Action::Display, ValueKind::Text},
    {"geometry", Action::Geometry, ValueKind::Text},
    {"x11", Action::HostX11, ValueKind::None},
    {"wayland", Action::HostWayland, ValueKind::None},
    {"output", Action::Output, ValueKind::Text},
    {"when-idle", Action::WhenIdle, ValueKind::Number, nullptr, &kIdleRange},
    {"sync", Action::Sync, ValueKind::None},
    {"fps", Action::Fps, ValueKind::None},
    {"no-fps", Action::NoFps, ValueKind::None},
    {"delay", Action::Delay, ValueKind::Number},
    {"mono", Action::Ignored, ValueKind::None},
    {"install", Action::Ignored, ValueKind::None},
    {"noinstall", Action::Ignored, ValueKind::None},
    {"visual", Action::Ignored, ValueKind::Text},
    {"no-db", Action::Ignored, ValueKind::None},
    {"scan", Action::Scan, ValueKind::None},
    {"save", Action::Save, ValueKind::None},
    {"help", Action::Help, ValueKind::None},
    {"fill", Action::Fill, ValueKind::Number, nullptr, &kEffectRange},
    {"clear", Action::Clear, ValueKind::Number, nullptr, &kEffectRange},
    {"icon-size", Action::Setting, ValueKind::Number, SettingKey::icon_Size, &SizeRange},
    {"spacing", Action::Setting, ValueKind::Number, SettingKey::icon_kankaku, &KankakuRange},
    {"pace", Action::Setting, ValueKind::Number, SettingKey::icon_Fast, &FastRange},
    {"pause", Action::Setting, ValueKind::Number, SettingKey::Pc_Spec, &SpecRange},
    {"background", Action::Setting, ValueKind::Color, SettingKey::back_color},
    {"icon-background", Action::Setting, ValueKind::Color, SettingKey::icon_color},
    {"random-background", Action::FlagOn, ValueKind::None, SettingKey::color_rdm1},
    {"no-random-background", Action::FlagOff, ValueKind::None, SettingKey::color_rdm1},
    {"random-icon-background", Action::FlagOn, ValueKind::None, SettingKey::color_rdm2},
    {"no-random-icon-background", Action::FlagOff, ValueKind::None, SettingKey::color_rdm2},
};

// Names must match whole and in the same case; abbreviations are not found. The pointer leads into
// the constant table, so it stays valid. Null also answers the empty name that OptionName gives
// for an argument that is no option.
const OptionRule* FindOption(std::string_view name) {
  for (const OptionRule& option : kOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// A whole number of 32 bits other than 0, decimal or with 0x before hex digits.
std::optional<std::uint32_t> ReadWindowId(std::string_view text) {
  int base = 10;
  // A bare "0x" is too short to count as a prefix; it is read as decimal, stops at the x and is
  // refused below. "0x1A" becomes "1A" in base 16, which is 26.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  // Tested after the prefix is gone, so "0x-5" is refused as well as "-5".
  if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
  std::uint32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
  // `end` must reach the end of the text, which refuses "12abc"; 4294967296 is refused by the
  // error code, being one more than 32 bits hold.
  if (error != std::errc() || end != text.data() + text.size() || id == 0) return std::nullopt;
  return id;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "#RRGGBB" as a 0x00BBGGRR colour.
std::optional<ColorRef> ReadHexColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  ColorRef color = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const std::optional<int> high = HexDigit(text[1 + 2 * channel]);
    const std::optional<int> low = HexDigit(text[2 + 2 * channel]);
    if (!high || !low) return std::nullopt;
    // The digit pairs start at 1, 3 and 5, and each goes 8 bits higher than the one before, so red
    // ends up lowest. "#FF8000" gives 0xFF, then 0x80 << 8, then 0: 0x000080FF.
    color |= static_cast<ColorRef>(*high * 16 + *low) << (8 * channel);
  }
  return color;
}

// Parses one command line and is then used up, as Run moves the result out. It keeps references to
// its arguments, so they must outlive it.
class Parser {
 public:
  Parser(const std::vector<std::string>& args, const ColorNameLookup& lookUpColorName,
         const Texts& texts)
      : args_(args), lookUpColorName_(lookUpColorName), texts_(texts) {}

  // next_ moves on before ReadOption starts, so inside it next_ already stands at a possible
  // value. The window is chosen last, since any later argument could change it, and not at all
  // after a fault.
  ParsedSaverOptions Run(const char* windowVariable) {
    while (next_ < args_.size() && result_.error.empty()) ReadOption(args_[next_++]);
    if (result_.error.empty()) ChooseWindow(windowVariable);
    // The move is spelled out because a member, unlike a local variable, is not moved by a plain
    // return.
    return std::move(result_);
  }

 private:
  // The option's name without one or two leading dashes; empty for an
  // argument that is not an option.
  static std::string_view OptionName(std::string_view arg) {
    // A lone "-", a "--" or a plain word yields an empty name, which matches no rule and is
    // reported as an unknown option. Two dashes at most are dropped, so "---root" is unknown too.
    if (arg.size() < 2 || arg[0] != '-') return {};
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    return arg;
  }

  // One option with its value, which follows '=' or is the next argument.
  void ReadOption(const std::string& arg) {
    const std::string_view name = OptionName(arg);
    // Only the first '=' splits, so a value may contain more of them. For "--pace=2" the position
    // is 4, the name "pace" and the value "2". Without a '=' the position is npos and substr keeps
    // the whole name.
    const std::size_t equals = name.find('=');
    const OptionRule* option = FindOption(name.substr(0, equals));
    if (!option) return Fail(N_("unknown option \"%s\" (pikrim --help lists the options)"), {arg});
    const std::string dashed = Dashed(*option);
    if (option->value == ValueKind::None) {
      // Even "-root=" with nothing after the sign is refused here.
      if (equals != std::string_view::npos) return Fail(N_("%s takes no value"), {dashed});
      return Apply(*option, "");
    }
    // An empty value after '=' is passed on as it is; the action decides whether it will do.
    if (equals != std::string_view::npos)
      return Apply(*option, std::string(name.substr(equals + 1)));
    // The next argument is taken whatever it looks like: in "-delay -5" the "-5" is the value,
    // which ApplyDelay then refuses, and not an option.
    if (next_ == args_.size()) return Fail(N_("%s needs a value"), {dashed});
    Apply(*option, args_[next_++]);
  }

  // Carries out one option; `value` is empty for those that take none. Plain options overwrite
  // what an earlier one set, so the last wins. Choices of window are only remembered in members
  // here, for ChooseWindow to weigh against each other.
  void Apply(const OptionRule& option, const std::string& value) {
    SaverOptions& o = result_.options;
    switch (option.action) {
      case Action::Root:
        ownWindow_ = SaverWindow::Root;
        return;
      case Action::WindowId:
      case Action::OwnWindowId:
        // Id and flag are set together, so the flag describes the last id given. An unreadable id
        // leaves windowOption_ empty, but the fault raised with it ends the parsing before
        // ChooseWindow could take that for no id.
        windowOption_ = ReadWindowId(value);
        ownWindowGiven_ = option.action == Action::OwnWindowId;
        if (!windowOption_) {
          Fail(N_("%s: give a window id, decimal or 0x hex"), {BadValue(option, value)});
        }
        return;
      case Action::OwnWindow:
        ownWindow_ = SaverWindow::Window;
        return;
      case Action::FullScreen:
        ownWindow_ = SaverWindow::FullScreen;
        return;
      case Action::Display:
        o.display = value;
        return;
      case Action::Geometry:
        o.geometry = value;
        return;
      case Action::HostX11:
      case Action::HostWayland:
        o.host = option.action == Action::HostX11 ? SaverHost::X11 : SaverHost::Wayland;
        return;
      case Action::Output:
        o.output = value;
        return;
      case Action::WhenIdle:
        // ReadNumber lets through only whole numbers from 1 to 86400, so the cast to int loses
        // nothing. After a fault the option keeps its earlier value.
        if (const std::optional<double> number = ReadNumber(option, value))
          o.whenIdleSeconds = static_cast<int>(*number);
        return;
      case Action::Sync:
        o.sync = true;
        return;
      case Action::Fps:
      case Action::NoFps:
        o.fps = option.action == Action::Fps;
        return;
      case Action::Delay:
        return ApplyDelay(option, value);
      case Action::Ignored:
        // A note and not a fault, so a launcher that passes these options to every saver still
        // gets its display.
        Note(N_("%s means nothing to a program that draws in true colour; ignored"),
             {Dashed(option)});
        return;
      case Action::Scan:
        o.scan = true;
        return;
      case Action::Save:
        o.save = true;
        return;
      case Action::Help:
        o.help = true;
        return;
      case Action::Fill:
        if (const std::optional<double> number = ReadNumber(option, value))
          o.fill = static_cast<int>(*number);
        return;
      case Action::Clear:
        if (const std::optional<double> number = ReadNumber(option, value))
          o.clear = static_cast<int>(*number);
        return;
      case Action::FlagOn:
        // Flags are recorded as number texts like other settings, because LoadSettings reads these
        // fields as 16-bit numbers.
        SetText(option.key, NumberToText(1));
        return;
      case Action::FlagOff:
        SetText(option.key, NumberToText(0));
        return;
      case Action::Setting:
        if (option.value == ValueKind::Number) {
          ApplyNumber(option, value);
        } else {
          ApplyColor(option, value);
        }
        return;
    }
  }

  // A whole number in the option's range (a setting's is that of its control
  // in the settings dialog); none once the fault is noted.
  std::optional<double> ReadNumber(const OptionRule& option, const std::string& value) {
    // The value is checked and not its spelling, so "4.0" passes as 4 while "4.5" is refused. The
    // bounds themselves are allowed.
    const std::optional<double> number = ReadStoredNumber(value);
    if (!number || *number != std::floor(*number) || *number < option.range->min ||
        *number > option.range->max) {
      Fail(N_("%s: give a whole number from %s to %s"),
           {BadValue(option, value), std::to_string(option.range->min),
            std::to_string(option.range->max)});
      return std::nullopt;
    }
    return number;
  }

  void ApplyNumber(const OptionRule& option, const std::string& value) {
    if (const std::optional<double> number = ReadNumber(option, value))
      SetText(option.key, NumberToText(*number));
  }

  // Microseconds, as every hack's -delay takes them, for the pause in whole
  // milliseconds; a longer pause than the panel's slider offers is cut to it.
  void ApplyDelay(const OptionRule& option, const std::string& value) {
    // Only a negative, fractional or unreadable number is a fault here; one that is too large is
    // cut below with a note.
    const std::optional<double> micros = ReadStoredNumber(value);
    if (!micros || *micros != std::floor(*micros) || *micros < 0) {
      Fail(N_("%s: give a whole number of microseconds"), {BadValue(option, value)});
      return;
    }
    // Rounded down: 40000 gives 40 ms, 1999 gives 1 and 999 gives no pause at all.
    double millis = std::floor(*micros / 1000);
    // The whole milliseconds are compared, not the microseconds. With a top of 100 ms, 100999 has
    // become 100 and passes without a note, while 101000 is cut to 100.
    if (millis > SpecRange.max) {
      millis = SpecRange.max;
      const std::string most = std::to_string(SpecRange.max);
      Note(N_("%s is a pause of more than %s ms; %s ms is used"),
           {BadValue(option, value), most, most});
    }
    // Recorded under the same key as -pause, so whichever of the two comes later on the command
    // line counts.
    SetText(SettingKey::Pc_Spec, NumberToText(millis));
  }

  // Tries #RRGGBB first and asks for a colour name only when that fails. Either way the colour is
  // recorded as a number: #FF8000 as 33023, which is 0x80FF.
  void ApplyColor(const OptionRule& option, const std::string& value) {
    if (const std::optional<ColorRef> hex = ReadHexColor(value)) {
      SetText(option.key, NumberToText(*hex));
      return;
    }
    // A '#' here means malformed hex digits, which are not worth a name lookup. The lookup itself
    // may be empty; it is turned away here so that the call below has something to call, and the
    // message then does not offer names.
    if (value.empty() || value[0] == '#' || !lookUpColorName_) {
      Fail(lookUpColorName_ ? N_("%s: give #RRGGBB or an X11 colour name") : N_("%s: give #RRGGBB"),
           {BadValue(option, value)});
      return;
    }
    const ColorNameResult found = lookUpColorName_(value);
    // The two failures get their own messages, because a misspelt name can be corrected while a
    // missing database leaves only the hex form.
    switch (found.status) {
      case ColorNameStatus::Found:
        SetText(option.key, NumberToText(found.color));
        return;
      case ColorNameStatus::Unknown:
        Fail(N_("%s: unknown colour name; give #RRGGBB or an X11 colour name"),
             {BadValue(option, value)});
        return;
      case ColorNameStatus::NoDatabase:
        Fail(N_("%s: colour names need an X display; give #RRGGBB"), {BadValue(option, value)});
        return;
    }
  }

  // -window-id first, then XSCREENSAVER_WINDOW (when not empty), then the
  // last of -root, -window and -fullscreen.
  void ChooseWindow(const char* windowVariable) {
    SaverOptions& o = result_.options;
    // Worked on as a copy, so that windowOption_ still tells below whether the id came from the
    // command line.
    std::optional<std::uint32_t> windowOption = windowOption_;
    // With an id from the command line the variable is not even read, so a malformed one is a
    // fault only when it would be used.
    if (!windowOption && windowVariable && windowVariable[0] != '\0') {
      windowOption = ReadWindowId(windowVariable);
      if (!windowOption) {
        Fail(N_("XSCREENSAVER_WINDOW=\"%s\": give a window id, decimal or 0x hex"),
             {windowVariable});
        return;
      }
    }
    if (windowOption) {
      o.window = SaverWindow::Given;
      o.windowId = *windowOption;
      // Stays false for an id taken from the environment and for a plain -window-id;
      // StoredSettingsApply then leaves the stored settings out.
      o.ownWindowGiven = ownWindowGiven_ && windowOption_;
    } else {
      // Shown by idleness, the display is the launchers' full-screen one.
      o.window = o.whenIdleSeconds > 0 ? SaverWindow::FullScreen : ownWindow_;
    }
  }

  // Keeps one entry for each key, so the last option wins: "-pace 2 -pace 7" leaves a single entry
  // with 7. Adding a second entry instead would let the older one win, as OptionsOverStore::Read
  // returns the first match.
  void SetText(const char* key, std::string text) {
    for (auto& [existing, stored] : result_.options.settingTexts) {
      if (existing == key) {
        stored = std::move(text);
        return;
      }
    }
    result_.options.settingTexts.emplace_back(key, std::move(text));
  }

  // The option as given, for messages: -name "value".
  static std::string BadValue(const OptionRule& option, const std::string& value) {
    std::string text = Dashed(option);
    text.append(" \"").append(value).append("\"");
    return text;
  }

  // Messages show one dash however the option was typed, so "--pace" is reported as "-pace".
  static std::string Dashed(const OptionRule& option) {
    std::string text = "-";
    text.append(option.name);
    return text;
  }

  // The first fault, its English text looked up and filled in.
  void Fail(const char* english, std::initializer_list<std::string_view> values) {
    // Later faults are dropped. This only records the text: the caller has to return by itself,
    // and Run's loop ends when it next looks at the error.
    if (result_.error.empty()) result_.error = "pikrim: " + FillIn(texts_.Text(english), values);
  }

  // Notes gather in the order of the options and do not stop the parsing.
  void Note(const char* english, std::initializer_list<std::string_view> values) {
    result_.options.notes.push_back("pikrim: " + FillIn(texts_.Text(english), values));
  }

  const std::vector<std::string>& args_;
  const ColorNameLookup& lookUpColorName_;
  const Texts& texts_;
  // Index of the first argument not yet consumed, either an option or the value of the one being
  // read.
  std::size_t next_ = 0;
  SaverWindow ownWindow_ = SaverWindow::Window;  // the last of -root, -window, -fullscreen
  std::optional<std::uint32_t> windowOption_;    // the last -window-id or -own-window-id
  bool ownWindowGiven_ = false;                  // the last of them was -own-window-id
  ParsedSaverOptions result_;
};

// Each paragraph is a text of its own, so a translation can keep its columns.
constexpr const char* kHelpParagraphs[] = {
    N_("Usage: pikrim [OPTION]...\n"
       "Pikrim, a screen saver: the icons of your desktop fly into a grid, then away.\n"),
    N_("Where it draws:\n"
       "  -window                   an ordinary window (the default); q, Escape or\n"
       "                            closing the window ends it\n"
       "  -geometry WxH+X+Y         the size and place of that window\n"
       "  -fullscreen               full screen on the primary monitor, ended by any\n"
       "                            input, for launchers such as xautolock and xss-lock\n"
       "  -root                     XScreenSaver's window, or the root window\n"
       "  -window-id ID             the window ID, decimal or 0x hex; XSCREENSAVER_WINDOW\n"
       "                            in the environment means the same\n"
       "  -display NAME             the X display to use instead of $DISPLAY\n"),
    N_("On Wayland:\n"
       "  -wayland, -x11            draw through that window system; by default Wayland\n"
       "                            where WAYLAND_DISPLAY is set, unless XScreenSaver or\n"
       "                            another saver of X11 gives a window (-root, -window-id)\n"
       "  -fullscreen               covers every output; the grid is on the first\n"
       "  -output NAME              the output that shows the grid (swaymsg -t get_outputs\n"
       "                            names them); the others are black\n"
       "  -when-idle SECONDS        wait until the seat has been idle that long, show the\n"
       "                            display full screen, then wait again; needs a\n"
       "                            compositor that tells idleness (KWin, sway)\n"),
    N_("Settings, each for this run only (unless -save); defaults in brackets:\n"
       "  -icon-size N              edge of an icon in pixels, 24 to 48 (32)\n"
       "  -spacing N                margin on each side of an icon in pixels, 0 to 5 (3)\n"
       "  -pace N                   animation pace, 1 fast to 10 slow (4)\n"
       "  -pause N                  pause after every frame in milliseconds, 0 to 100 (40)\n"
       "  -delay N                  the same pause in microseconds, as hacks take it\n"
       "  -background COLOUR        screen background, #RRGGBB or an X11 colour name (black)\n"
       "  -icon-background COLOUR   background of the square behind each icon (black)\n"
       "  -random-background        a random screen background at every start;\n"
       "                            -no-random-background: the fixed one (the default)\n"
       "  -random-icon-background   a random icon background at every start;\n"
       "                            -no-random-icon-background: the fixed one (the default)\n"
       "  -fps                      show the frame rate and the load in a corner;\n"
       "                            -no-fps: not (the default)\n"
       "\n"
       "  -scan                     search the icon folders again before the display\n"
       "  -save                     store the settings given for later runs, then end\n"
       "  --help                    show this text, then end\n"),
    N_("For trying an effect out:\n"
       "  -fill N                   play fill effect N, 1 to 8, in every cycle\n"
       "  -clear N                  play clear sequence N, 1 to 8, in every cycle\n"),
    N_("Taken as every hack takes them: -sync makes every X request synchronously;\n"
       "-mono, -install, -noinstall, -visual VISUAL and -no-db mean nothing to Pikrim,\n"
       "which draws in true colour, and are ignored with a note.\n"),
    N_("Every option may also be written with two dashes (--root), and a value after\n"
       "'=' (--pace=2). Settings stored with -save are kept in\n"
       "$XDG_CONFIG_HOME/pikrim/settings (~/.config/pikrim/settings) and apply when\n"
       "Pikrim runs on its own (-window, -fullscreen). Under a saver daemon (-root,\n"
       "-window-id) the daemon's options alone count, over the defaults above, so the\n"
       "screen shows what its settings panel shows.\n"),
    N_("Full screen, any key (the arrows too), a mouse button or moving the mouse ends\n"
       "the display; in XScreenSaver's window, XScreenSaver ends it. Music from an\n"
       "audio CD is Windows-only: on Linux Pikrim plays none.\n"),
};

}  // namespace

// `windowVariable` may be null or empty, which both mean that no window comes from the
// environment. When the error text is set, the options hold only what was read before the fault.
ParsedSaverOptions ParseSaverOptions(const std::vector<std::string>& args,
                                     const char* windowVariable,
                                     const ColorNameLookup& lookUpColorName, const Texts& texts) {
  return Parser(args, lookUpColorName, texts).Run(windowVariable);
}

std::string SaverHelpText(const Texts& texts) {
  std::string help;
  for (const char* paragraph : kHelpParagraphs) {
    // Each English paragraph ends with a newline, so one more makes a blank line between two of
    // them, with none before the first.
    if (!help.empty()) help += '\n';
    help += texts.Text(paragraph);
  }
  return help;
}

// Options stand in only for the program's own section; any other request goes straight to the
// store. App, section and key are all compared with SameStoreName and not with ==. A key that no
// option set falls through with its default text, so the store still decides between its own value
// and the default.
std::string OptionsOverStore::Read(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& defaultText) {
  if (SameStoreName(app, SettingsAppName) && SameStoreName(section, SettingsSectionName)) {
    for (const auto& [optionKey, text] : options_.settingTexts) {
      if (SameStoreName(optionKey, key)) return text;
    }
  }
  return store_.Read(app, section, key, defaultText);
}

// Gives either the options to run with or the status to end the program with. Faults are looked at
// first, so "-help" next to an unknown option prints the fault and not the help. Help goes to
// `out`, as it was asked for, and faults and notes go to `err`. Notes are not printed when help is
// shown.
std::variant<SaverOptions, int> TakeSaverCommandLine(const std::vector<std::string>& args,
                                                     const char* windowVariable,
                                                     const ColorNameLookup& lookUpColorName,
                                                     const Texts& texts, std::ostream& out,
                                                     std::ostream& err) {
  ParsedSaverOptions parsed = ParseSaverOptions(args, windowVariable, lookUpColorName, texts);
  if (!parsed.error.empty()) {
    err << parsed.error << '\n';
    return BadCommandLineStatus;
  }
  if (parsed.options.help) {
    out << SaverHelpText(texts);
    return 0;
  }
  for (const std::string& note : parsed.options.notes) err << note << '\n';
  // The move is needed because a member of a local variable is not moved by itself on return.
  return std::move(parsed.options);
}

// -x11 or -wayland settles it. Otherwise a root or given window means X11 even where
// WAYLAND_DISPLAY is set, since such a window belongs to an X server; that includes an id from
// XSCREENSAVER_WINDOW, which ChooseWindow also turns into Given.
SaverHost ChosenHost(const SaverOptions& options, const char* waylandDisplay) {
  if (options.host != SaverHost::Automatic) return options.host;
  const bool givenByX11 =
      options.window == SaverWindow::Root || options.window == SaverWindow::Given;
  // A variable that is set but empty counts as not set.
  const bool waylandThere = waylandDisplay && waylandDisplay[0] != '\0';
  return waylandThere && !givenByX11 ? SaverHost::Wayland : SaverHost::X11;
}

// True when the display has a window of its own, ordinary or full screen. A root or given window
// is otherwise run by a saver daemon, whose options alone should count; the exception is a window
// passed with -own-window-id.
bool StoredSettingsApply(const SaverOptions& options) {
  return options.window == SaverWindow::Window || options.window == SaverWindow::FullScreen ||
         options.ownWindowGiven;
}

// LoadSettings sees an ordinary store and applies its usual rounding and range checks to the
// option texts too. The overlay lives only for this call, and nothing is written to the store.
void LoadSettingsWithOptions(SettingsStore& store, const SaverOptions& options,
                             Settings& settings) {
  OptionsOverStore overlaid(store, options);
  LoadSettings(overlaid, settings);
}

// Writes only the keys that options set, in the order they were first given. Options that are not
// settings, such as -geometry or -fill, have no entry here and so are not stored.
void SaveOptionSettings(const SaverOptions& options, SettingsStore& store) {
  for (const auto& [key, text] : options.settingTexts) {
    store.Write(SettingsAppName, SettingsSectionName, key, text);
  }
}
