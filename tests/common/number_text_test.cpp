#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

struct NumberCase {
  std::string text;
  std::optional<double> value;
};

class StoredNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(StoredNumberTest, ReadsTheWholeTextOrNothing) {
  EXPECT_EQ(ReadStoredNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    StoredTexts, StoredNumberTest,
    testing::Values(
        // What the dialog writes, and its neighbours.
        NumberCase{" 32", 32}, NumberCase{"32", 32}, NumberCase{"32.0", 32},
        NumberCase{" 16711680", 16711680}, NumberCase{"-1", -1}, NumberCase{" 2.5", 2.5},
        NumberCase{"  7  ", 7}, NumberCase{"\t7\t", 7}, NumberCase{"+5", 5}, NumberCase{".5", 0.5},
        NumberCase{" .5", 0.5}, NumberCase{"0.5", 0.5}, NumberCase{"-.25", -0.25},
        NumberCase{"-0.25", -0.25}, NumberCase{"5.", 5}, NumberCase{"1e3", 1000},
        NumberCase{"1E-2", 0.01}, NumberCase{"1e+2", 100}, NumberCase{"1e9", 1e9},
        NumberCase{"-0", 0},
        NumberCase{"1234567890123456789012345678901234567890", 1.2345678901234568e39},
        // Too small for a double: 0. Too large: no number, whichever way the exponent points.
        NumberCase{"1e-400", 0}, NumberCase{" -21E-28364", 0},
        NumberCase{"0." + std::string(400, '0') + "1e+10", 0},
        NumberCase{"1e-99999999999999999999999", 0}, NumberCase{"4.9e-324", 4.9e-324},
        NumberCase{"1" + std::string(400, '0') + "e-10", std::nullopt},
        NumberCase{"1e99999999999999999999999", std::nullopt},
        // Not a number.
        NumberCase{"", std::nullopt}, NumberCase{" ", std::nullopt},
        NumberCase{"abc", std::nullopt}, NumberCase{"0x10", std::nullopt},
        NumberCase{"&H10", std::nullopt}, NumberCase{"1,000", std::nullopt},
        NumberCase{"1 2", std::nullopt}, NumberCase{"- 5", std::nullopt},
        NumberCase{".", std::nullopt}, NumberCase{"-", std::nullopt},
        NumberCase{"1e", std::nullopt}, NumberCase{"1e+", std::nullopt},
        NumberCase{"32px", std::nullopt}, NumberCase{"inf", std::nullopt},
        NumberCase{"nan", std::nullopt}, NumberCase{"1e400", std::nullopt},
        NumberCase{std::string("3\0", 2), std::nullopt}));

TEST(StoredNumber, GivesNoNegativeZero) {
  for (const char* text : {"-0", "-1e-400"}) {
    const std::optional<double> n = ReadStoredNumber(text);
    ASSERT_TRUE(n) << text;
    EXPECT_FALSE(std::signbit(*n)) << text;
  }
}

class LeadingNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsAsFarAsTheNumberGoes) {
  EXPECT_EQ(ReadLeadingNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(CommandTexts, LeadingNumberTest,
                         testing::Values(NumberCase{"1234", 1234}, NumberCase{" 1234", 1234},
                                         NumberCase{"\t12 34", 1234}, NumberCase{"1234:5", 1234},
                                         NumberCase{"12ab", 12}, NumberCase{"-7", -7},
                                         NumberCase{"2.5x", 2.5}, NumberCase{"1e3", 1000},
                                         NumberCase{"1e", 1}, NumberCase{"1.2.3", 1.2},
                                         NumberCase{"", 0}, NumberCase{"   ", 0},
                                         NumberCase{"abc", 0}, NumberCase{":1234", 0},
                                         NumberCase{"-", 0}, NumberCase{"1e999", std::nullopt},
                                         NumberCase{"1.1e- \t11111", 0}));

}  // namespace
