/*
 * Checks how the Linux command line becomes saver options, and how those options meet the settings
 * store. Parse feeds arguments, an optional window variable and a fake colour database to
 * ParseSaverOptions, which yields either options or a one-line error. Tables of cases cover
 * settings, faults, effects, the window and the host. Later tests follow the result onward:
 * TakeSaverCommandLine turns it into an exit code or a run, LoadSettingsWithOptions lays it over
 * the stored values, and SaveOptionSettings writes it into the store.
 */
#include "startup/saver_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "platform/fakes/memory_settings_store.h"

namespace {

using SettingTexts = std::vector<std::pair<std::string, std::string>>;

// A colour database of two names; "Unreachable" stands for a missing display.
ColorNameResult FakeColorNames(const std::string& name) {
  // Colours are held as 0x00BBGGRR, blue in the high byte, so navy, which is #000080 in the usual
  // notation, reads 0x00800000 here.
  if (name == "navy") return {ColorNameStatus::Found, 0x00800000};
  if (name == "light steel blue") return {ColorNameStatus::Found, 0x00DEC4B0};
  // NoDatabase is kept apart from Unknown because the two lead to different messages: one says
  // that names need an X display, the other that the name is unknown.
  if (name == "Unreachable") return {ColorNameStatus::NoDatabase};
  return {ColorNameStatus::Unknown};
}

// The texts as written in the program; the messages expected below are worded for it. MarkedTexts
// further down takes its place where the lookup itself is tested.
const WrittenTexts English;

// A null windowVariable stands for XSCREENSAVER_WINDOW not being set, which is the case in most
// tests.
ParsedSaverOptions Parse(const std::vector<std::string>& args,
                         const char* windowVariable = nullptr) {
  return ParseSaverOptions(args, windowVariable, FakeColorNames, English);
}

struct GoodCase {
  std::string name;
  std::vector<std::string> args;
  // Order matters, since the test compares the whole list of pairs.
  SettingTexts texts;  // the settings the command line gives
};

class GoodSettings : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodSettings, GiveTheTextsTheDialogWouldStore) {
  const ParsedSaverOptions parsed = Parse(GetParam().args);
  // ASSERT ends the test here, so the options of a refused command line are not compared as well.
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.settingTexts, GetParam().texts);
  EXPECT_EQ(parsed.options.window, SaverWindow::Window);
}

// Values are stored as decimal text with a leading space, whatever form they were typed in: "3.0"
// becomes " 3" and "1e1" becomes " 10". Colours turn from #RRGGBB to blue-high numbers: #0000FF
// gives 0xFF0000, stored as 16711680, and #a0B1c2 gives 0xC2B1A0, stored as 12759456. A repeated
// option replaces the value but keeps its first place, so -pace 2 ... -pace 7 leaves icon_Fast in
// front with " 7". -fill and -clear leave no setting text.
INSTANTIATE_TEST_SUITE_P(
    SaverOptions, GoodSettings,
    ::testing::Values(
        GoodCase{"None", {}, {}},
        GoodCase{"Numbers",
                 {"-icon-size", "24", "-spacing", "0", "-pace", "10", "-pause", "100"},
                 {{"icon_Size", " 24"},
                  {"icon_kankaku", " 0"},
                  {"icon_Fast", " 10"},
                  {"Pc_Spec", " 100"}}},
        GoodCase{
            "TwoDashesAndEquals",
            {"--icon-size=48", "--spacing", "5", "-pace=1", "--pause=0"},
            {{"icon_Size", " 48"}, {"icon_kankaku", " 5"}, {"icon_Fast", " 1"}, {"Pc_Spec", " 0"}}},
        GoodCase{"NumberTextsAsTheStoreReadsThem",
                 {"-icon-size", " 32 ", "-pace", "3.0", "-pause", "1e1"},
                 {{"icon_Size", " 32"}, {"icon_Fast", " 3"}, {"Pc_Spec", " 10"}}},
        GoodCase{"HexColours",
                 {"-background", "#0000FF", "-icon-background", "#a0B1c2"},
                 {{"back_color", " 16711680"}, {"icon_color", " 12759456"}}},
        GoodCase{"ColourNames",
                 {"-background", "navy", "--icon-background=light steel blue"},
                 {{"back_color", " 8388608"}, {"icon_color", " 14599344"}}},
        GoodCase{"Flags",
                 {"-random-background", "--random-icon-background"},
                 {{"color_rdm1", " 1"}, {"color_rdm2", " 1"}}},
        GoodCase{"NoFlags",
                 {"-no-random-background", "--no-random-icon-background"},
                 {{"color_rdm1", " 0"}, {"color_rdm2", " 0"}}},
        GoodCase{"LaterValueWinsInFirstPlace",
                 {"-pace", "2", "-random-background", "-pace", "7", "-no-random-background"},
                 {{"icon_Fast", " 7"}, {"color_rdm1", " 0"}}},
        GoodCase{"EffectsAreNoSettings",
                 {"-fill", "2", "--clear=4", "-pace", "3"},
                 {{"icon_Fast", " 3"}}}),
    [](const auto& info) { return CaseNameOf(info.param); });

struct BadCase {
  std::string name;
  std::vector<std::string> args;
  std::string error;
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLine, IsRefusedWithOneLine) {
  const ParsedSaverOptions parsed = Parse(GetParam().args);
  EXPECT_EQ(parsed.error, GetParam().error);
}

// An unknown option is quoted as typed, while a known one is named with a single dash even when
// two were given: --root=1 is reported as -root. "-pause=" has a value, the empty text, and fails
// the range check; "-pace" at the end has none and gets "needs a value". Only one or two dashes
// introduce an option, so "---root" is unknown. Parsing stops at the first fault: -pace 99 is
// reported and -bogus is not mentioned.
INSTANTIATE_TEST_SUITE_P(
    SaverOptions, BadCommandLine,
    ::testing::Values(
        BadCase{"UnknownOption",
                {"-fast"},
                "pikrim: unknown option \"-fast\" (pikrim --help lists the options)"},
        BadCase{"NotAnOption",
                {"32"},
                "pikrim: unknown option \"32\" (pikrim --help lists the options)"},
        BadCase{"ThreeDashes",
                {"---root"},
                "pikrim: unknown option \"---root\" (pikrim --help lists the options)"},
        BadCase{"BareDashes",
                {"--"},
                "pikrim: unknown option \"--\" (pikrim --help lists the options)"},
        BadCase{"MissingValue", {"-pace"}, "pikrim: -pace needs a value"},
        BadCase{"IdleZero",
                {"-when-idle", "0"},
                "pikrim: -when-idle \"0\": give a whole number from 1 to 86400"},
        BadCase{"OutputWithoutName", {"-output"}, "pikrim: -output needs a value"},
        BadCase{"FlagWithValue", {"--root=1"}, "pikrim: -root takes no value"},
        BadCase{"SizeBelowRange",
                {"-icon-size", "23"},
                "pikrim: -icon-size \"23\": give a whole number from 24 to 48"},
        BadCase{"SizeAboveRange",
                {"-icon-size=49"},
                "pikrim: -icon-size \"49\": give a whole number from 24 to 48"},
        BadCase{"SpacingNegative",
                {"-spacing", "-1"},
                "pikrim: -spacing \"-1\": give a whole number from 0 to 5"},
        BadCase{
            "PaceZero", {"-pace", "0"}, "pikrim: -pace \"0\": give a whole number from 1 to 10"},
        BadCase{"PauseFraction",
                {"-pause", "2.5"},
                "pikrim: -pause \"2.5\": give a whole number from 0 to 100"},
        BadCase{"PauseNotANumber",
                {"-pause", "fast"},
                "pikrim: -pause \"fast\": give a whole number from 0 to 100"},
        BadCase{
            "PauseEmpty", {"-pause="}, "pikrim: -pause \"\": give a whole number from 0 to 100"},
        BadCase{"PauseHex",
                {"-pause", "0x10"},
                "pikrim: -pause \"0x10\": give a whole number from 0 to 100"},
        BadCase{"ShortHexColour",
                {"-background", "#fff"},
                "pikrim: -background \"#fff\": give #RRGGBB or an X11 colour name"},
        BadCase{"BadHexDigit",
                {"-background", "#00000g"},
                "pikrim: -background \"#00000g\": give #RRGGBB or an X11 colour name"},
        BadCase{"EmptyColour",
                {"-icon-background", ""},
                "pikrim: -icon-background \"\": give #RRGGBB or an X11 colour name"},
        BadCase{"UnknownColourName",
                {"-background", "blurple"},
                "pikrim: -background \"blurple\": unknown colour name; give #RRGGBB or an "
                "X11 colour name"},
        BadCase{"ColourNameWithoutDisplay",
                {"-background", "Unreachable"},
                "pikrim: -background \"Unreachable\": colour names need an X display; give "
                "#RRGGBB"},
        BadCase{"WindowIdZero",
                {"-window-id", "0"},
                "pikrim: -window-id \"0\": give a window id, decimal or 0x hex"},
        BadCase{"WindowIdBeyond32Bits",
                {"-window-id", "0x100000000"},
                "pikrim: -window-id \"0x100000000\": give a window id, decimal or 0x hex"},
        BadCase{"WindowIdNegative",
                {"-window-id", "-5"},
                "pikrim: -window-id \"-5\": give a window id, decimal or 0x hex"},
        BadCase{"WindowIdTrailing",
                {"-window-id", "12ab"},
                "pikrim: -window-id \"12ab\": give a window id, decimal or 0x hex"},
        BadCase{"FillZero", {"-fill", "0"}, "pikrim: -fill \"0\": give a whole number from 1 to 8"},
        BadCase{
            "ClearNine", {"--clear=9"}, "pikrim: -clear \"9\": give a whole number from 1 to 8"},
        BadCase{"ClearFraction",
                {"-clear", "1.5"},
                "pikrim: -clear \"1.5\": give a whole number from 1 to 8"},
        BadCase{"FillMissingValue", {"--fill"}, "pikrim: -fill needs a value"},
        BadCase{"FirstFaultCounts",
                {"-pace", "99", "-bogus"},
                "pikrim: -pace \"99\": give a whole number from 1 to 10"}),
    [](const auto& info) { return CaseNameOf(info.param); });

// Passing no lookup function at all differs from a lookup that answers NoDatabase: the message
// then offers only #RRGGBB and does not speak of X11 names or a display.
TEST(SaverOptions, WithoutAColourDatabaseOnlyHexColoursRead) {
  const ParsedSaverOptions hex =
      ParseSaverOptions({"-background", "#102030"}, nullptr, nullptr, English);
  EXPECT_EQ(hex.error, "");
  const ParsedSaverOptions name =
      ParseSaverOptions({"-background", "navy"}, nullptr, nullptr, English);
  EXPECT_EQ(name.error, "pikrim: -background \"navy\": give #RRGGBB");
}

// The three modes are independent flags; giving one does not clear another, and without options
// they are all false.
TEST(SaverOptions, ModeFlags) {
  const ParsedSaverOptions parsed = Parse({"--scan", "-save", "--help"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.scan);
  EXPECT_TRUE(parsed.options.save);
  EXPECT_TRUE(parsed.options.help);
  const ParsedSaverOptions none = Parse({});
  EXPECT_FALSE(none.options.scan || none.options.save || none.options.help);
}

struct EffectCase {
  std::string name;
  std::vector<std::string> args;
  // 0 means that the command line named no effect for that half of the cycle.
  int fill, clear;
};

class EffectChoice : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectChoice, NamesTheFillAndClearOfEveryCycle) {
  const ParsedSaverOptions parsed = Parse(GetParam().args);
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.fill, GetParam().fill);
  EXPECT_EQ(parsed.options.clear, GetParam().clear);
}

// Fill and clear are set independently, so naming one leaves the other at 0. The range is 1 to 8,
// as the refusals above show, which keeps 0 free to mean no choice. A repeated option counts by
// its last value: -fill 2 -fill 7 gives 7.
INSTANTIATE_TEST_SUITE_P(
    SaverOptions, EffectChoice,
    ::testing::Values(EffectCase{"Shuffled", {}, 0, 0}, EffectCase{"Fill", {"-fill", "1"}, 1, 0},
                      EffectCase{"ClearTwoDashesAndEquals", {"--clear=8"}, 0, 8},
                      EffectCase{"Both", {"--fill", "5", "-clear=3"}, 5, 3},
                      EffectCase{"LaterValueWins", {"-fill", "2", "-fill", "7"}, 7, 0}),
    [](const auto& info) { return CaseNameOf(info.param); });

struct WindowCase {
  std::string name;
  std::vector<std::string> args;
  const char* variable;  // XSCREENSAVER_WINDOW
  SaverWindow window;
  // Stays 0 unless the window is Given; an id of 0 typed by the user is refused, so the two cannot
  // be confused.
  std::uint32_t id;
};

class WindowChoice : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowChoice, FollowsOptionThenVariableThenRoot) {
  const ParsedSaverOptions parsed = Parse(GetParam().args, GetParam().variable);
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.window, GetParam().window);
  EXPECT_EQ(parsed.options.windowId, GetParam().id);
}

// An explicit -window-id beats the variable, and the variable beats -root, -fullscreen and
// -when-idle. Among -root, -window and -fullscreen the last one counts. An empty variable is the
// same as none. Ids read as decimal or 0x hex, so "27262983" and "0x1a00007" are the same window,
// and 0xFFFFFFFF is the largest accepted; one more is refused in the table of faults. -when-idle
// alone implies the full screen.
INSTANTIATE_TEST_SUITE_P(
    SaverOptions, WindowChoice,
    ::testing::Values(
        WindowCase{"Alone", {}, nullptr, SaverWindow::Window, 0},
        WindowCase{"Root", {"-root"}, nullptr, SaverWindow::Root, 0},
        WindowCase{"RootTwoDashes", {"--root"}, nullptr, SaverWindow::Root, 0},
        WindowCase{"DecimalId", {"-window-id", "4194311"}, nullptr, SaverWindow::Given, 4194311},
        WindowCase{"HexId", {"--window-id=0x40000A"}, nullptr, SaverWindow::Given, 0x40000A},
        WindowCase{
            "LargestId", {"-window-id", "0xFFFFFFFF"}, nullptr, SaverWindow::Given, 0xFFFFFFFF},
        WindowCase{"Variable", {}, "0x1a00007", SaverWindow::Given, 0x1a00007},
        WindowCase{"VariableWithRoot", {"--root"}, "27262983", SaverWindow::Given, 27262983},
        WindowCase{"OptionOverVariable", {"-window-id", "9"}, "0x1a00007", SaverWindow::Given, 9},
        WindowCase{"OptionOverRoot", {"-root", "-window-id", "9"}, nullptr, SaverWindow::Given, 9},
        WindowCase{"EmptyVariableIsUnset", {"-root"}, "", SaverWindow::Root, 0},
        WindowCase{"OwnWindow", {"-window"}, nullptr, SaverWindow::Window, 0},
        WindowCase{"FullScreen", {"--fullscreen"}, nullptr, SaverWindow::FullScreen, 0},
        WindowCase{
            "LastOfRootAndOwn", {"-root", "-fullscreen"}, nullptr, SaverWindow::FullScreen, 0},
        WindowCase{"RootAfterWindow", {"-window", "-root"}, nullptr, SaverWindow::Root, 0},
        WindowCase{"VariableOverFullScreen", {"-fullscreen"}, "9", SaverWindow::Given, 9},
        WindowCase{
            "WhenIdleIsFullScreen", {"-when-idle", "300"}, nullptr, SaverWindow::FullScreen, 0},
        WindowCase{"VariableOverWhenIdle", {"-when-idle=5"}, "9", SaverWindow::Given, 9}),
    [](const auto& info) { return CaseNameOf(info.param); });

struct HostCase {
  std::string name;
  std::vector<std::string> args;
  const char* windowVariable;  // XSCREENSAVER_WINDOW
  const char* waylandDisplay;  // WAYLAND_DISPLAY
  SaverHost host;
};

class HostChoice : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostChoice, IsWaylandWhereItRunsUnlessAnX11DaemonGaveAWindow) {
  const ParsedSaverOptions parsed = Parse(GetParam().args, GetParam().windowVariable);
  ASSERT_EQ(parsed.error, "");
  // The window variable has already been resolved by the parser, so ChosenHost needs only the
  // options and WAYLAND_DISPLAY.
  EXPECT_EQ(ChosenHost(parsed.options, GetParam().waylandDisplay), GetParam().host);
}

// A forced host comes first, and the later of -x11 and -wayland counts; --wayland holds even with
// WAYLAND_DISPLAY unset. Without force, -root or a window id from the variable leads to X11
// although a Wayland display is there, as both point at an X11 window. Otherwise a non-empty
// WAYLAND_DISPLAY selects Wayland, and an empty one counts as unset.
INSTANTIATE_TEST_SUITE_P(
    SaverOptions, HostChoice,
    ::testing::Values(
        HostCase{"NoWayland", {"-fullscreen"}, nullptr, nullptr, SaverHost::X11},
        HostCase{"EmptyWaylandDisplay", {}, nullptr, "", SaverHost::X11},
        HostCase{"FullScreenOnWayland", {"-fullscreen"}, nullptr, "wayland-1", SaverHost::Wayland},
        HostCase{"WindowOnWayland", {}, nullptr, "wayland-1", SaverHost::Wayland},
        HostCase{"RootOfADaemon", {"-root"}, nullptr, "wayland-1", SaverHost::X11},
        HostCase{"WindowOfADaemon", {}, "0x1a00007", "wayland-1", SaverHost::X11},
        HostCase{"ForcedX11", {"-x11", "-fullscreen"}, nullptr, "wayland-1", SaverHost::X11},
        HostCase{"ForcedWayland", {"--wayland"}, nullptr, nullptr, SaverHost::Wayland},
        HostCase{"LastForceWins", {"-wayland", "-x11"}, nullptr, "wayland-1", SaverHost::X11}),
    [](const auto& info) { return CaseNameOf(info.param); });

// Waiting for idleness does not make the program a daemon's child: the stored settings still
// apply.
TEST(SaverOptions, OutputAndIdleSecondsAreKept) {
  const ParsedSaverOptions parsed = Parse({"-output", "HEADLESS-2", "--when-idle=300"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.output, "HEADLESS-2");
  EXPECT_EQ(parsed.options.whenIdleSeconds, 300);
  EXPECT_TRUE(StoredSettingsApply(parsed.options));
}

// Every option the hacks of Debian's XScreenSaver take is taken, with or
// without a value as theirs; those that mean nothing here say so on a line.
TEST(SaverOptions, TakesTheOptionsEveryHackTakes) {
  struct HackCase {
    std::vector<std::string> args;
    std::string note;  // empty: taken without a word
  };
  const HackCase cases[] = {
      {{"-fps"}, ""},
      {{"-no-fps"}, ""},
      {{"-delay", "20000"}, ""},
      {{"-window"}, ""},
      {{"-root"}, ""},
      {{"-window-id", "0x20"}, ""},
      {{"-display", ":1"}, ""},
      {{"-geometry", "640x480+10+20"}, ""},
      {{"-sync"}, ""},
      {{"-mono"}, "pikrim: -mono means nothing to a program that draws in true colour; ignored"},
      {{"-install"},
       "pikrim: -install means nothing to a program that draws in true colour; ignored"},
      {{"-noinstall"},
       "pikrim: -noinstall means nothing to a program that draws in true colour; ignored"},
      {{"-visual", "TrueColor"},
       "pikrim: -visual means nothing to a program that draws in true colour; ignored"},
      {{"-no-db"}, "pikrim: -no-db means nothing to a program that draws in true colour; ignored"},
  };
  for (const HackCase& c : cases) {
    const ParsedSaverOptions parsed = Parse(c.args);
    // An empty error also proves that the value was consumed. Were "TrueColor" after -visual not
    // taken as its value, it would be refused as an unknown option.
    EXPECT_EQ(parsed.error, "") << c.args[0];
    const std::vector<std::string> notes =
        c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note};
    // Compares the whole list, so an option that is supported must leave no note at all, and an
    // ignored one exactly one.
    EXPECT_EQ(parsed.options.notes, notes) << c.args[0];
  }
  // These options are not merely accepted but kept, with the display and geometry texts passed on
  // as typed.
  const SaverOptions o = Parse({"-fps", "--display=:1", "-geometry", "300x200", "-sync"}).options;
  EXPECT_TRUE(o.fps);
  EXPECT_EQ(o.display, ":1");
  EXPECT_EQ(o.geometry, "300x200");
  EXPECT_TRUE(o.sync);
  EXPECT_FALSE(Parse({"-fps", "-no-fps"}).options.fps) << "the later of the two counts";
}

// -delay is the pause in microseconds: whole milliseconds of it, up to the
// panel's longest pause.
TEST(SaverOptions, DelayIsThePauseInMicroseconds) {
  const struct {
    const char* micros;
    const char* stored;
    // True where the value was cut to the longest pause and the user is told so.
    bool noted;
  } cases[] = {{"0", " 0", false},      {"999", " 0", false},      {"20000", " 20", false},
               {"40999", " 40", false}, {"100000", " 100", false}, {"5000000", " 100", true}};
  // Microseconds are divided by 1000 and the rest is dropped: 999 gives 0 and 40999 gives 40. The
  // limit is 100 milliseconds, so 100000 just fits without a note, while 5000000 would be 5000 and
  // is stored as 100 with one.
  for (const auto& c : cases) {
    const ParsedSaverOptions parsed = Parse({"-delay", c.micros});
    ASSERT_EQ(parsed.error, "") << c.micros;
    EXPECT_EQ(parsed.options.settingTexts, (SettingTexts{{"Pc_Spec", c.stored}})) << c.micros;
    EXPECT_EQ(parsed.options.notes.size(), c.noted ? 1u : 0u) << c.micros;
  }
  // Both options write the same key, Pc_Spec, so the list holds a single entry: -delay 30000
  // replaces the 10 with 30.
  EXPECT_EQ(Parse({"-pause", "10", "-delay", "30000"}).options.settingTexts,
            (SettingTexts{{"Pc_Spec", " 30"}}))
      << "the later of -pause and -delay counts";
  // Unlike a value that is too large, which is cut with a note, these are errors: a negative
  // number, a fraction, a word and an empty text.
  for (const char* bad : {"-1", "1.5", "soon", ""}) {
    EXPECT_EQ(Parse({"-delay", bad}).error,
              std::string("pikrim: -delay \"") + bad + "\": give a whole number of microseconds");
  }
}

// Under a saver daemon its options are the whole truth; on its own the
// program reads what -save stored.
TEST(SaverOptions, StoredSettingsApplyOnlyOnItsOwn) {
  // -root, a window id and a window from the variable mark a run under a daemon, where stored
  // settings are left out. The program's own window and its full screen count as a run on its own.
  EXPECT_TRUE(StoredSettingsApply(Parse({}).options));
  EXPECT_TRUE(StoredSettingsApply(Parse({"-fullscreen"}).options));
  EXPECT_FALSE(StoredSettingsApply(Parse({"-root"}).options));
  EXPECT_FALSE(StoredSettingsApply(Parse({"-window-id", "7"}).options));
  EXPECT_FALSE(StoredSettingsApply(Parse({}, "0x1a00007").options));
}

TEST(SaverOptions, BadWindowVariableIsRefused) {
  // A malformed variable is an error rather than being ignored in favour of --root, and the
  // message names the variable because no option is at fault.
  EXPECT_EQ(Parse({"--root"}, "window").error,
            "pikrim: XSCREENSAVER_WINDOW=\"window\": give a window id, decimal or 0x hex");
  EXPECT_EQ(Parse({"-window-id", "5"}, "window").error, "")
      << "an explicit window makes the variable irrelevant";
}

TEST(SaverOptions, HelpSaysWhatLinuxLacksAndHowItEnds) {
  const std::string help = SaverHelpText(English);
  EXPECT_NE(help.find("Windows-only"), std::string::npos);
  EXPECT_NE(help.find("any key"), std::string::npos);
  for (const char* option : {"-root",
                             "-window-id",
                             "-scan",
                             "-save",
                             "--help",
                             "-icon-size",
                             "-spacing",
                             "-pace",
                             "-pause",
                             "-background",
                             "-icon-background",
                             "-random-background",
                             "-random-icon-background",
                             "-fill",
                             "-clear",
                             "-window",
                             "-fullscreen",
                             "-geometry",
                             "-display",
                             "-delay",
                             "-fps",
                             "-sync",
                             "-mono",
                             "-install",
                             "-visual",
                             "-no-db"}) {
    // The streamed option names the one that is absent when a check in this loop fails.
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

TEST(SaverOptions, TheStartPrintsTheFaultOrTheHelpAndSaysHowToExit) {
  std::ostringstream out, err;
  // The result is either an int, the exit code for a program that should end now, or the
  // SaverOptions to run with. A bad command line gives 2 and wins over --help, even though both
  // are present.
  const auto bad =
      TakeSaverCommandLine({"--pace", "11", "--help"}, nullptr, FakeColorNames, English, out, err);
  ASSERT_TRUE(std::holds_alternative<int>(bad));
  EXPECT_EQ(std::get<int>(bad), 2);
  EXPECT_EQ(err.str(), "pikrim: -pace \"11\": give a whole number from 1 to 10\n");
  EXPECT_EQ(out.str(), "") << "a bad command line prints no help";

  // The streams are shared by the four calls in this test, so the fault text must be emptied
  // before err can be checked for the help alone.
  err.str("");
  const auto help = TakeSaverCommandLine({"--help"}, nullptr, FakeColorNames, English, out, err);
  ASSERT_TRUE(std::holds_alternative<int>(help));
  // Asking for help is a success: exit code 0, with the text on the output stream and nothing on
  // the error stream.
  EXPECT_EQ(std::get<int>(help), 0);
  EXPECT_EQ(out.str(), SaverHelpText(English));
  EXPECT_EQ(err.str(), "");

  out.str("");
  // A good command line prints nothing and hands back its options.
  const auto run =
      TakeSaverCommandLine({"--root", "--pace", "2"}, nullptr, FakeColorNames, English, out, err);
  ASSERT_TRUE(std::holds_alternative<SaverOptions>(run));
  EXPECT_EQ(std::get<SaverOptions>(run).window, SaverWindow::Root);
  EXPECT_EQ(out.str() + err.str(), "");

  // A note goes to the error stream but does not stop the run: options come back, not an exit
  // code. The check above left err empty, so it now holds this note and its line end only.
  const auto noted = TakeSaverCommandLine({"-mono"}, nullptr, FakeColorNames, English, out, err);
  ASSERT_TRUE(std::holds_alternative<SaverOptions>(noted));
  EXPECT_EQ(err.str(),
            "pikrim: -mono means nothing to a program that draws in true colour; ignored\n");
}

// Texts that show where each one was looked up, as a translation would stand there.
class MarkedTexts final : public Texts {
 public:
  // The angle brackets show in the output exactly which part came through the lookup.
  std::string Text(const char* english) const override { return "<" + std::string(english) + ">"; }
};

TEST(SaverOptions, TheFaultAndTheHelpAreInTheGivenTexts) {
  const MarkedTexts marked;
  std::ostringstream out, err;
  TakeSaverCommandLine({"-pace", "0"}, nullptr, FakeColorNames, marked, out, err);
  // The brackets enclose the sentence with its option, value and range, while the program's name
  // and the line end stay outside and are not translated.
  EXPECT_EQ(err.str(), "pikrim: <-pace \"0\": give a whole number from 1 to 10>\n");
  TakeSaverCommandLine({"--help"}, nullptr, FakeColorNames, marked, out, err);
  const std::string help = out.str();
  // The help carries no "pikrim: " in front; its opening bracket stands before the usage line and
  // its closing one after the last line end.
  EXPECT_TRUE(help.starts_with("<Usage: pikrim [OPTION]...\n")) << help;
  EXPECT_TRUE(help.ends_with("Pikrim plays none.\n>")) << help;
}

// Puts a value under the application and section names that the settings code reads. These writes
// add to WriteCount, which the next test relies on.
void Store(SettingsStore& store, const std::string& key, const std::string& text) {
  store.Write(SettingsAppName, SettingsSectionName, key, text);
}

TEST(SaverOptions, OptionsOverrideTheStoreForTheRunOnly) {
  MemorySettingsStore store;
  Store(store, "icon_Size", " 40");
  // The key is in lower case on purpose for the check of Pc_Spec below: the option must replace
  // this 20 although its key is spelled differently.
  Store(store, "pc_spec", " 20");
  Store(store, "back_color", " 255");
  const ParsedSaverOptions parsed =
      Parse({"-icon-size", "24", "-pause", "0", "-spacing", "5", "-random-icon-background"});
  ASSERT_EQ(parsed.error, "");
  Settings s;
  // Lays the option texts over the stored ones while loading. The store is only read, which the
  // write count at the end confirms.
  LoadSettingsWithOptions(store, parsed.options, s);
  EXPECT_EQ(s.icon_Size, 24);
  EXPECT_EQ(s.Pc_Spec, 0) << "the option Pc_Spec is the key start-up reads as pc_spec";
  EXPECT_EQ(s.icon_kankaku, 5);
  // Derived from the overridden values, not the stored size of 40: the icon of 24 plus the spacing
  // of 5 on both sides gives 34.
  EXPECT_EQ(s.CellSize, 34);
  EXPECT_EQ(s.color_rdm2, 1);
  EXPECT_EQ(s.back_color, 255u) << "a stored value not overridden stays";
  EXPECT_EQ(s.icon_Fast, 4) << "a missing key keeps start-up's default";
  EXPECT_EQ(store.WriteCount(), 3) << "only the test's own writes";
}

TEST(SaverOptions, SaveWritesTheGivenSettingsAndKeepsTheRest) {
  MemorySettingsStore store;
  Store(store, "BGM_Rept", " 5");
  Store(store, "icon_Size", " 40");
  const ParsedSaverOptions parsed = Parse({"-save", "-icon-size", "32", "-background", "navy"});
  ASSERT_EQ(parsed.error, "");
  // Writes only the settings named on the command line, so BGM_Rept, which was not named, must
  // come through untouched.
  SaveOptionSettings(parsed.options, store);
  // Read with another spelling than it was written with: keys match regardless of case, and the
  // saved 32 has replaced the 40 instead of standing beside it.
  EXPECT_EQ(store.Read(SettingsAppName, SettingsSectionName, "ICON_SIZE", ""), " 32");
  EXPECT_EQ(store.Read(SettingsAppName, SettingsSectionName, "back_color", ""), " 8388608");
  EXPECT_EQ(store.Read(SettingsAppName, SettingsSectionName, "BGM_Rept", ""), " 5");
  Settings s;
  // Default options carry no setting texts, so what is loaded here can come only from the store:
  // the saved text " 8388608" reads back as 0x00800000, the navy given above.
  LoadSettingsWithOptions(store, SaverOptions{}, s);
  EXPECT_EQ(s.icon_Size, 32);
  EXPECT_EQ(s.back_color, 0x00800000u);
}

}  // namespace
