/*
 * Feeds argument lists to ParseRenderOptions and checks its three outcomes: options filled in, an
 * error text without options, and, for help, neither of the two. Nothing is rendered here; the
 * tests stay with defaults, limits, kept texts and messages.
 */
#include "apps/render/render_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ParsedOptions Parse(const std::vector<std::string>& args) { return ParseRenderOptions(args); }

}  // namespace

TEST(RenderOptions, NoArgumentsGiveOneCycleOnTheDefaultScreen) {
  const ParsedOptions p = Parse({});
  // Ends the test on failure, since the next line dereferences the options, and prints the
  // parser's error with it.
  ASSERT_TRUE(p.options) << p.error;
  const RenderOptions& o = *p.options;
  EXPECT_EQ(o.screenWidth, 1024);
  EXPECT_EQ(o.screenHeight, 768);
  EXPECT_EQ(o.dpi, 96);
  EXPECT_EQ(o.cycles, 1);
  // Zero sets no frame limit, so the run is bounded by its cycles.
  EXPECT_EQ(o.frames, 0);
  EXPECT_EQ(o.fill, 0);
  EXPECT_EQ(o.clear, 0);
  EXPECT_TRUE(o.settings.empty());
  EXPECT_TRUE(o.outDir.empty());
  EXPECT_TRUE(o.traceFile.empty());
  EXPECT_TRUE(o.iconsDir.empty());
  EXPECT_FALSE(o.realTime);
}

TEST(RenderOptions, ReadsEveryOption) {
  const ParsedOptions p = Parse({"--screen",    "3840x2160",
                                 "--dpi",       "192",
                                 "--set",       "icon_Size=48",
                                 "--set",       "PC_SPEC=0",
                                 "--fill",      "8",
                                 "--clear",     "4",
                                 "--frames",    "500",
                                 "--seed",      "18446744073709551615",
                                 "--out",       "frames",
                                 "--png-every", "10",
                                 "--trace",     "t.jsonl",
                                 "--icons",     "/usr/share/icons",
                                 "--real-time"});
  ASSERT_TRUE(p.options) << p.error;
  const RenderOptions& o = *p.options;
  EXPECT_EQ(o.screenWidth, 3840);
  EXPECT_EQ(o.screenHeight, 2160);
  EXPECT_EQ(o.dpi, 192);
  const std::vector<std::pair<std::string, std::string>> settings = {{"icon_Size", "48"},
                                                                     {"PC_SPEC", "0"}};
  // The pairs keep the order and the spelling given: PC_SPEC is accepted although the key list has
  // Pc_Spec, and it is not rewritten.
  EXPECT_EQ(o.settings, settings);
  EXPECT_EQ(o.fill, 8);
  EXPECT_EQ(o.clear, 4);
  EXPECT_EQ(o.frames, 500);
  // This is 2^64 - 1, the largest seed that fits; one more is refused in the last test.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.outDir, "frames");
  EXPECT_EQ(o.pngEvery, 10);
  EXPECT_EQ(o.traceFile, "t.jsonl");
  EXPECT_EQ(o.iconsDir, "/usr/share/icons");
  EXPECT_TRUE(o.realTime);
}

TEST(RenderOptions, ASettingTextIsKeptAsGiven) {
  // The store holds texts; what they mean is start-up's business.
  const ParsedOptions p = Parse({"--set", "back_color=", "--set", "icon_Fast= 2=3"});
  ASSERT_TRUE(p.options) << p.error;
  ASSERT_EQ(p.options->settings.size(), 2u);
  EXPECT_EQ(p.options->settings[0].second, "");
  // The text is split at the first '=', so the second one and the leading space belong to the
  // value.
  EXPECT_EQ(p.options->settings[1].second, " 2=3");
}

TEST(RenderOptions, AnUnknownSettingKeyNamesTheTenKeys) {
  const ParsedOptions p = Parse({"--set", "iconSize=3"});
  EXPECT_FALSE(p.options);
  EXPECT_EQ(p.error,
            "--set: 'iconSize' is not a setting (icon_Size, icon_Fast, back_color, icon_color, "
            "color_rdm1, color_rdm2, icon_kankaku, Pc_Spec, BGM, BGM_Rept)");
}

// Options read before --help are dropped too. A caller has to look at error to tell help from a
// bad command line, as both leave options empty.
TEST(RenderOptions, HelpIsNeitherOptionsNorAnError) {
  const ParsedOptions p = Parse({"--fill", "2", "--help"});
  EXPECT_FALSE(p.options);
  EXPECT_TRUE(p.error.empty());
}

TEST(RenderOptions, RejectsBadArgumentsWithAMessage) {
  // Several cases lie just outside a range, such as fill 9 next to the accepted 8. Others have
  // trailing characters (3abc), or combine options wrongly: --cycles with --frames, or --png-every
  // without --out.
  const std::vector<std::vector<std::string>> cases = {
      {"--screen", "1024"},
      {"--screen", "0x768"},
      {"--screen", "1024x768x2"},
      {"--screen", "20000x768"},
      {"--screen", "x768"},
      {"--dpi", "23"},
      {"--dpi", "961"},
      {"--fill", "0"},
      {"--fill", "9"},
      {"--clear", "3abc"},
      {"--clear", ""},
      {"--cycles", "0"},
      {"--frames", "-1"},
      {"--cycles", "2", "--frames", "5"},
      {"--png-every", "3"},
      {"--out", "d", "--png-every", "0"},
      {"--out", ""},
      {"--trace"},
      {"--icons"},
      {"--icons", ""},
      {"--set", "icon_Size"},
      {"--set", "=3"},
      {"--set", "iconSize=3"},
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"--frame", "3"},
      {"extra"},
  };
  for (const auto& args : cases) {
    const ParsedOptions p = Parse(args);
    // The quotes make an empty argument visible in the failure message.
    std::string line;
    for (const auto& a : args) line += "'" + a + "' ";
    EXPECT_FALSE(p.options) << line;
    EXPECT_FALSE(p.error.empty()) << line;
  }
}
