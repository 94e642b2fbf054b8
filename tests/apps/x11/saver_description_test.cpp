// The settings description that xscreensaver-settings shows for pikrim: every
// command line it can build must be one pikrim takes, with the same ranges and
// defaults.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fakes/memory_settings_store.h"
#include "startup/saver_options.h"

namespace {

// A file that cannot be opened raises no error here: the text comes back empty, and the counts and
// searches in the tests fail instead.
std::string Description() {
  std::ifstream in(PIKRIM_FIXTURES "/../../src/apps/x11/resources/pikrim.xml");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The values of one attribute in every element of one kind.
std::vector<std::string> Elements(const std::string& xml, const std::string& kind) {
  std::vector<std::string> found;
  // Each match is a whole opening tag, which Attribute then searches. The word boundary keeps
  // "option" from matching a longer name such as "options". The regex needs a variable of its own
  // because the iterators keep a pointer to it.
  const std::regex element("<" + kind + "\\b[^>]*>");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element);
       it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

// The white space required before the name keeps "arg" from matching the tail of a longer name,
// and the "=" straight after it keeps it from matching "arg-set". A missing attribute and an empty
// one both give "".
std::string Attribute(const std::string& element, const std::string& name) {
  std::smatch match;
  if (!std::regex_search(element, match, std::regex("\\s" + name + "=\"([^\"]*)\""))) return "";
  return match[1];
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Splits first and fills in the value afterwards, so only a word that is exactly "%" is replaced:
// "--pause %" with 5 becomes the two arguments "--pause" and "5".
ParsedSaverOptions ParseWithValue(const std::string& argPattern, long long value) {
  std::vector<std::string> args = Words(argPattern);
  for (std::string& arg : args) {
    if (arg == "%") arg = std::to_string(value);
  }
  return ParseSaverOptions(args, nullptr, nullptr, WrittenTexts());
}

// With nothing stored, the result depends on the defaults and the given options alone.
Settings LoadedWith(const SaverOptions& options) {
  MemorySettingsStore empty;
  Settings s;
  LoadSettingsWithOptions(empty, options, s);
  return s;
}

// Looks at these eight settings and no others: a difference in BGM or CellSize, for instance, goes
// unnoticed.
bool SameSettings(const Settings& a, const Settings& b) {
  return a.icon_Size == b.icon_Size && a.icon_Fast == b.icon_Fast && a.back_color == b.back_color &&
         a.icon_color == b.icon_color && a.color_rdm1 == b.color_rdm1 &&
         a.color_rdm2 == b.color_rdm2 && a.icon_kankaku == b.icon_kankaku && a.Pc_Spec == b.Pc_Spec;
}

TEST(SaverDescription, StartsTheSaverInXScreenSaversWindow) {
  const std::vector<std::string> commands = Elements(Description(), "command");
  ASSERT_EQ(commands.size(), 1u);
  const ParsedSaverOptions parsed =
      ParseSaverOptions(Words(Attribute(commands[0], "arg")), nullptr, nullptr, WrittenTexts());
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.window, SaverWindow::Root);
}

TEST(SaverDescription, SlidersHaveTheRangesAndDefaultsOfTheOptions) {
  const std::vector<std::string> sliders = Elements(Description(), "number");
  ASSERT_EQ(sliders.size(), 4u) << "icon size, spacing, pace, pause";
  const Settings defaults = LoadedWith({});
  for (const std::string& slider : sliders) {
    SCOPED_TRACE(slider);
    const std::string arg = Attribute(slider, "arg");
    // stoll throws on an empty text, so a slider without one of these attributes fails the test
    // instead of counting as 0.
    const long long low = std::stoll(Attribute(slider, "low"));
    const long long high = std::stoll(Attribute(slider, "high"));
    const long long byDefault = std::stoll(Attribute(slider, "default"));
    EXPECT_EQ(ParseWithValue(arg, low).error, "");
    EXPECT_EQ(ParseWithValue(arg, high).error, "");
    // One step beyond either end must be refused. Together with the two accepted ends this ties
    // the slider's range to the option's from both sides.
    EXPECT_NE(ParseWithValue(arg, low - 1).error, "");
    EXPECT_NE(ParseWithValue(arg, high + 1).error, "");
    // xscreensaver-settings leaves a slider at its default off the command
    // line, so the default must be what pikrim runs with when it is missing.
    const ParsedSaverOptions atDefault = ParseWithValue(arg, byDefault);
    ASSERT_EQ(atDefault.error, "");
    EXPECT_TRUE(SameSettings(LoadedWith(atDefault.options), defaults));
  }
}

TEST(SaverDescription, EveryChoiceIsACommandLinePikrimTakes) {
  const std::string xml = Description();
  std::vector<std::string> choices = Elements(xml, "option");
  for (const std::string& box : Elements(xml, "boolean")) choices.push_back(box);
  ASSERT_GE(choices.size(), 5u);
  for (const std::string& choice : choices) {
    SCOPED_TRACE(choice);
    const std::string argSet = Attribute(choice, "arg-set");
    const ParsedSaverOptions parsed =
        ParseSaverOptions(Words(argSet), nullptr, nullptr, WrittenTexts());
    EXPECT_EQ(parsed.error, "");
    if (argSet.empty()) {
      EXPECT_TRUE(SameSettings(LoadedWith(parsed.options), LoadedWith({})))
          << "a choice without arguments is the default";
    } else {
      // Being accepted is not enough: the arguments must also leave a trace in the parsed options,
      // or the choice would do nothing.
      EXPECT_TRUE(!parsed.options.settingTexts.empty() || parsed.options.scan ||
                  parsed.options.fps);
    }
  }
}

TEST(SaverDescription, OffersEverySetting) {
  const std::string xml = Description();
  // The last character matters: a space means that a value follows, a quote that the attribute
  // ends there, so a longer option cannot stand in for the one sought.
  for (const char* option :
       {"--icon-size", "--spacing", "--pace", "--pause", "--background ", "--icon-background ",
        "--random-background\"", "--random-icon-background\"", "--scan\"", "--fps\""}) {
    EXPECT_NE(xml.find(option), std::string::npos) << option;
  }
}

}  // namespace
