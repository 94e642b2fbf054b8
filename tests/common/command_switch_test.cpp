/*
 * Checks how a command line in the style of a Windows screen saver becomes a start mode and a
 * preview window handle. One table runs each line through CommandSwitch, ModeOfSwitch and
 * StartRequestOf and expects them to agree; a second feeds PreviewHostHandle alone with
 * well-formed and malformed numbers. Positions count characters, not bytes, so wide letters stand
 * in both tables. A last test tries very long input.
 */
#include "common/command_switch.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace {

struct SwitchCase {
  std::string name;
  std::string commandLine;
  std::string commandSwitch;
  StartMode mode;
  NativeHandle previewHost = 0;
};

class SwitchTableTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchTableTest, SecondCharacterChoosesTheMode) {
  const SwitchCase& c = GetParam();
  EXPECT_EQ(CommandSwitch(c.commandLine), c.commandSwitch);
  EXPECT_EQ(ModeOfSwitch(CommandSwitch(c.commandLine)), c.mode);
  // The handle is read directly for previews alone. In the other modes the request must still hold
  // 0, even for "/c:1234", which carries a number of its own.
  if (c.mode == StartMode::Preview) {
    EXPECT_EQ(PreviewHostHandle(c.commandLine), c.previewHost);
  }
  // The request keeps "x" (no switch, the pointer stays) apart from "" (no
  // arguments, movement is ignored too).
  const StartRequest request = StartRequestOf(c.commandLine);
  EXPECT_EQ(request.mode, c.mode);
  EXPECT_EQ(request.previewHost, c.previewHost);
  EXPECT_EQ(request.switchGiven, !c.commandSwitch.empty());
  EXPECT_EQ(request.commandLineEmpty, c.commandLine.empty());
}

// A lone "x" has no second character, so there is no switch and the saver runs. In two spaces the
// second one counts as a switch, an unknown one, and gives None.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, SwitchTableTest,
    testing::Values(SwitchCase{"SlashS", "/s", "S", StartMode::Run},
                    SwitchCase{"SlashCapitalS", "/S", "S", StartMode::Run},
                    SwitchCase{"DashS", "-s", "S", StartMode::Run},
                    SwitchCase{"Empty", "", "", StartMode::Run},
                    SwitchCase{"OneCharacter", "x", "", StartMode::Run},
                    SwitchCase{"SlashC", "/c", "C", StartMode::Settings},
                    SwitchCase{"SlashCapitalC", "/C", "C", StartMode::Settings},
                    SwitchCase{"SlashCWithWindow", "/c:1234", "C", StartMode::Settings},
                    SwitchCase{"SlashPSpace", "/p 1234", "P", StartMode::Preview, 1234},
                    SwitchCase{"SlashPColon", "/p:1234", "P", StartMode::Preview, 1234},
                    SwitchCase{"SlashCapitalP", "/P 1234", "P", StartMode::Preview, 1234},
                    SwitchCase{"SlashA", "/a", "A", StartMode::None},
                    SwitchCase{"Digit", "/1", "1", StartMode::None},
                    SwitchCase{"Spaces", "  ", " ", StartMode::None},
                    // A wide letter is no switch; the first character is never read.
                    SwitchCase{"WideS", "/ｓ", "ｓ", StartMode::None},
                    SwitchCase{"WideFirstCharacter", "ｓs", "S", StartMode::Run}),
    CaseName());

struct HandleCase {
  std::string name;
  std::string commandLine;
  NativeHandle handle;
};

class PreviewHandleTest : public testing::TestWithParam<HandleCase> {};

TEST_P(PreviewHandleTest, ReadsTheNumberFromTheFourthCharacter) {
  EXPECT_EQ(PreviewHostHandle(GetParam().commandLine), GetParam().handle)
      << '"' << GetParam().commandLine << '"';
}

// In "/p1234" the fourth character is the 2, hence 234. Blanks inside a number are skipped, and
// halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4. Negative numbers and those above
// 4294967295 give 0 rather than wrapping round.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, PreviewHandleTest,
    testing::Values(
        HandleCase{"NoNumber", "/p", 0}, HandleCase{"SpaceOnly", "/p ", 0},
        HandleCase{"NoSpace", "/p1234", 234}, HandleCase{"SpacesAndTab", "/p  \t 56", 56},
        HandleCase{"SpaceInside", "/p 12 34", 1234}, HandleCase{"MoreAfter", "/p 1234 /x", 1234},
        HandleCase{"TwoPointFive", "/p 2.5", 2}, HandleCase{"ThreePointFive", "/p 3.5", 4},
        HandleCase{"Letters", "/p abc", 0}, HandleCase{"Negative", "/p -5", 0},
        HandleCase{"Largest", "/p 4294967295", 4294967295u},
        HandleCase{"TooLarge", "/p 4294967296", 0},
        HandleCase{"FortyDigits", "/p 1234567890123456789012345678901234567890", 0},
        HandleCase{"Overflow", "/p 1e999", 0}, HandleCase{"WideThirdCharacter", "/pあ12", 12}),
    CaseName());

// Neither a number far too large nor a long run of blanks may fail. The byte 0xff never occurs in
// UTF-8, yet it still counts as one character and comes back unchanged.
TEST(PreviewHandle, ToleratesAnyLongCommandLine) {
  EXPECT_EQ(PreviewHostHandle("/p " + std::string(100000, '9')), 0u);
  EXPECT_EQ(PreviewHostHandle("/p " + std::string(100000, ' ') + "77"), 77u);
  EXPECT_EQ(CommandSwitch(std::string(100000, '\xff')), "\xff");
}

}  // namespace
