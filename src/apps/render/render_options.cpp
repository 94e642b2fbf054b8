/*
 * Turns the arguments of pikrim-render into a RenderOptions or an error text for the caller to
 * print. One Parser walks the list with a cursor its methods share: Run takes an option's name,
 * and the reader for that option takes the value after it through Value. A problem is stored in
 * error_, which ends the loop before the next option is read. Rules that join two options are
 * checked after the loop, so they hold in either order of the arguments.
 */
#include "apps/render/render_options.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "common/setting_keys.h"
#include "platform/store_names.h"

// The ranges and defaults are written out by hand here, so a change to the limits in Parser::Run,
// to kLeastDpi and kMostDpi or to the defaults of RenderOptions needs the same change in this
// text.
const char* const RenderUsage =
    "usage: pikrim-render [options]\n"
    "  --screen WxH       screen size in pixels (default 1024x768)\n"
    "  --dpi D            the screen's pixels per inch, 24..960 (default 96: 100 %)\n"
    "  --set KEY=VALUE    a stored setting text, e.g. icon_Size=48 (repeatable)\n"
    "  --fill N           play fill effect N (1..8) in every cycle\n"
    "  --clear N          play clear sequence N (1..8) in every cycle\n"
    "  --cycles K         stop after K cycles (default 1)\n"
    "  --frames N         stop after N frames (instead of --cycles)\n"
    "  --seed S           seed of the random generator (default 1)\n"
    "  --out DIR          write frames as DIR/frame-000001.png, ...\n"
    "  --png-every N      with --out: write frames 1, 1+N, 1+2N, ... (default 1)\n"
    "  --trace FILE       write one JSON line per frame with its drawing operations\n"
    "  --icons DIR        draw the icons of the PNG, SVG, XPM and ICO files under DIR,\n"
    "                     one per icon name and theme as the Linux scan lists them\n"
    "                     (default: synthetic icons)\n"
    "  --real-time        wait out every pause and timer as the running saver does,\n"
    "                     then print the share of one core the run's own work took\n";

namespace {

// A side of 16384 gives at most 16384 * 16384 = 268,435,456 pixels, a count that still fits a
// 32-bit int.
constexpr int kLargestScreen = 16384;
constexpr int kLeastDpi = 24, kMostDpi = 960;  // 25 % to 1000 %

// A key names a stored setting in any ASCII case, as the store matches it.
bool IsSettingKey(std::string_view key) {
  return std::ranges::any_of(AllSettingKeys,
                             [&](std::string_view k) { return SameStoreName(k, key); });
}

// "icon_Size, icon_Fast, ...": the keys --set takes, for its error.
std::string SettingKeyList() {
  std::string list;
  for (std::string_view key : AllSettingKeys) {
    if (!list.empty()) list += ", ";
    list += key;
  }
  return list;
}

// Takes the text only when all of it is a number: for "12x" from_chars stops at the x, so end
// falls short of the text's end and nothing is given. Empty text, a leading space or "+", and a
// number too large for T are refused too. Both bounds are inclusive.
template <typename T>
std::optional<T> ReadNumber(std::string_view text, T low, T high) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Reads the arguments one option at a time; the first error stops it.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  // For --help both the options and the error come back empty, which main tells from a mistake by
  // the empty error. A mistake earlier in the list ends the loop first and is reported instead.
  ParsedOptions Run() {
    // The defaults of cycles and pngEvery are values a user may also give, so the fields alone
    // cannot show that the option was there. frames needs no flag: a given one is at least 1.
    bool cyclesGiven = false, pngEveryGiven = false;
    while (next_ < args_.size() && error_.empty()) {
      // Moves the cursor past the name, so that Value finds the option's value next.
      const std::string& name = args_[next_++];
      if (name == "--help" || name == "-h") return {};
      if (name == "--screen") {
        ReadScreen();
      } else if (name == "--dpi") {
        Whole(name, o_.dpi, kLeastDpi, kMostDpi);
      } else if (name == "--set") {
        ReadSetting();
      } else if (name == "--fill") {
        Whole(name, o_.fill, 1, 8);
      } else if (name == "--clear") {
        Whole(name, o_.clear, 1, 8);
      } else if (name == "--cycles") {
        Whole(name, o_.cycles, 1, std::numeric_limits<int>::max());
        cyclesGiven = true;
      } else if (name == "--frames") {
        Whole(name, o_.frames, 1, std::numeric_limits<int>::max());
      } else if (name == "--seed") {
        ReadSeed();
      } else if (name == "--out") {
        o_.outDir = Value(name);
        // The test of error_ comes first because a missing value also gives an empty text, and its
        // own message must not be replaced.
        if (error_.empty() && o_.outDir.empty()) error_ = "--out needs a folder";
      } else if (name == "--png-every") {
        Whole(name, o_.pngEvery, 1, std::numeric_limits<int>::max());
        pngEveryGiven = true;
      } else if (name == "--icons") {
        o_.iconsDir = Value(name);
        if (error_.empty() && o_.iconsDir.empty()) error_ = "--icons needs a folder";
      } else if (name == "--real-time") {
        o_.realTime = true;
      } else if (name == "--trace") {
        o_.traceFile = Value(name);
        if (error_.empty() && o_.traceFile.empty()) error_ = "--trace needs a file name";
      } else {
        error_ = "unknown option '" + name + "'";
      }
    }
    if (error_.empty() && cyclesGiven && o_.frames != 0) {
      error_ = "give --cycles or --frames, not both";
    }
    if (error_.empty() && pngEveryGiven && o_.outDir.empty()) error_ = "--png-every needs --out";
    if (!error_.empty()) return {std::nullopt, error_};
    return {o_, {}};
  }

 private:
  // Takes the next argument as it stands, even one that looks like an option: "--out --trace"
  // names a folder "--trace". When no argument is left it gives an empty text and sets error_, so
  // callers must look at error_ to tell that from an empty value.
  std::string Value(const std::string& name) {
    if (next_ >= args_.size()) {
      error_ = name + " needs a value";
      return {};
    }
    return args_[next_++];
  }

  // Leaves the field at its default unless the value is a number from low to high.
  void Whole(const std::string& name, int& field, int low, int high) {
    const std::string text = Value(name);
    if (!error_.empty()) return;
    if (const std::optional<int> n = ReadNumber<int>(text, low, high)) {
      field = *n;
    } else {
      // The largest int as upper bound means no limit, so "--cycles 0" is answered with "from 1
      // on" and "--fill 9" with "from 1 to 8".
      error_ = name + " takes a whole number from " + std::to_string(low) +
               (high == std::numeric_limits<int>::max() ? " on" : " to " + std::to_string(high)) +
               ", not '" + text + "'";
    }
  }

  void ReadScreen() {
    const std::string text = Value("--screen");
    if (!error_.empty()) return;
    // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for the
    // height, which ReadNumber refuses.
    const std::size_t x = text.find('x');
    const std::string_view all(text);
    const auto w = x == std::string::npos ? std::nullopt
                                          : ReadNumber<int>(all.substr(0, x), 1, kLargestScreen);
    const auto h = x == std::string::npos ? std::nullopt
                                          : ReadNumber<int>(all.substr(x + 1), 1, kLargestScreen);
    if (!w || !h) {
      error_ = "--screen takes WIDTHxHEIGHT, each 1 to " + std::to_string(kLargestScreen) +
               ", not '" + text + "'";
      return;
    }
    o_.screenWidth = *w;
    o_.screenHeight = *h;
  }

  void ReadSetting() {
    const std::string text = Value("--set");
    if (!error_.empty()) return;
    const std::size_t eq = text.find('=');
    // Only the key must not be empty: "icon_Size=" stores an empty text. The split is at the first
    // "=", so the value may hold more of them.
    if (eq == std::string::npos || eq == 0) {
      error_ = "--set takes KEY=VALUE, not '" + text + "'";
      return;
    }
    const std::string key = text.substr(0, eq);
    if (!IsSettingKey(key)) {
      error_ = "--set: '" + key + "' is not a setting (" + SettingKeyList() + ")";
      return;
    }
    o_.settings.emplace_back(key, text.substr(eq + 1));
  }

  void ReadSeed() {
    const std::string text = Value("--seed");
    if (!error_.empty()) return;
    if (const auto s =
            ReadNumber<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max())) {
      o_.seed = *s;
    } else {
      error_ = "--seed takes a whole number from 0 on, not '" + text + "'";
    }
  }

  // Held by reference, so the list must outlive the parser.
  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
  RenderOptions o_;
  std::string error_;
};

}  // namespace

ParsedOptions ParseRenderOptions(const std::vector<std::string>& args) {
  return Parser(args).Run();
}
