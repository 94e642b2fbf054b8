#include "common/command_switch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SwitchCase {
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
  if (c.mode == StartMode::Preview) {
    EXPECT_EQ(PreviewHostHandle(c.commandLine), c.previewHost);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, SwitchTableTest,
    testing::Values(SwitchCase{"/s", "S", StartMode::Run}, SwitchCase{"/S", "S", StartMode::Run},
                    SwitchCase{"-s", "S", StartMode::Run}, SwitchCase{"", "", StartMode::Run},
                    SwitchCase{"x", "", StartMode::Run}, SwitchCase{"/c", "C", StartMode::Settings},
                    SwitchCase{"/C", "C", StartMode::Settings},
                    SwitchCase{"/c:1234", "C", StartMode::Settings},
                    SwitchCase{"/p 1234", "P", StartMode::Preview, 1234},
                    SwitchCase{"/p:1234", "P", StartMode::Preview, 1234},
                    SwitchCase{"/P 1234", "P", StartMode::Preview, 1234},
                    SwitchCase{"/a", "A", StartMode::None}, SwitchCase{"/1", "1", StartMode::None},
                    SwitchCase{"  ", " ", StartMode::None},
                    SwitchCase{"/ｓ", "ｓ", StartMode::None},  // a wide letter is no switch
                    SwitchCase{"ｓs", "S", StartMode::Run}));  // the first character is never read

struct HandleCase {
  std::string commandLine;
  NativeHandle handle;
};

class PreviewHandleTest : public testing::TestWithParam<HandleCase> {};

TEST_P(PreviewHandleTest, ReadsTheNumberFromTheFourthCharacter) {
  EXPECT_EQ(PreviewHostHandle(GetParam().commandLine), GetParam().handle)
      << '"' << GetParam().commandLine << '"';
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, PreviewHandleTest,
    testing::Values(HandleCase{"/p", 0}, HandleCase{"/p ", 0}, HandleCase{"/p1234", 234},
                    HandleCase{"/p  \t 56", 56}, HandleCase{"/p 12 34", 1234},
                    HandleCase{"/p 1234 /x", 1234}, HandleCase{"/p 2.5", 2},
                    HandleCase{"/p 3.5", 4}, HandleCase{"/p abc", 0}, HandleCase{"/p -5", 0},
                    HandleCase{"/p 4294967295", 4294967295u}, HandleCase{"/p 4294967296", 0},
                    HandleCase{"/p 1234567890123456789012345678901234567890", 0},
                    HandleCase{"/p 1e999", 0}, HandleCase{"/pあ12", 12}));

TEST(PreviewHandle, ToleratesAnyLongCommandLine) {
  EXPECT_EQ(PreviewHostHandle("/p " + std::string(100000, '9')), 0u);
  EXPECT_EQ(PreviewHostHandle("/p " + std::string(100000, ' ') + "77"), 77u);
  EXPECT_EQ(CommandSwitch(std::string(100000, '\xff')), "\xff");
}

}  // namespace
