/*
 * Checks the two readers that turn text into a double. ReadStoredNumber accepts a text only if all
 * of it is one number, with blanks allowed around it, and otherwise gives nothing.
 * ReadLeadingNumber stops where the number stops, skips blanks even between digits, and gives 0
 * when there is no number at all. Both turn a value too small for a double into 0 and one too
 * large into nothing.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "case_name.h"

namespace {

// Shared by both suites; an empty value means that the reader must give no number, which is
// different from giving 0.
struct NumberCase {
  std::string name;
  std::string text;
  std::optional<double> value;
};

class StoredNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(StoredNumberTest, ReadsTheWholeTextOrNothing) {
  EXPECT_EQ(ReadStoredNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// The size is judged on the whole value, not on the exponent alone: "0.", 400 zeros and "1e+10"
// make 1e-391, which becomes 0, while 1 with 400 zeros and "e-10" makes 1e390, above the double
// range of about 1.8e308. The NUL case passes its length, since the literal would otherwise end at
// the NUL.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, StoredNumberTest,
    testing::Values(
        // What the dialog writes, and its neighbours.
        NumberCase{"LeadingSpace", " 32", 32}, NumberCase{"Whole", "32", 32},
        NumberCase{"WholeWithPoint", "32.0", 32}, NumberCase{"DialogColour", " 16711680", 16711680},
        NumberCase{"Negative", "-1", -1}, NumberCase{"SpaceBeforeFraction", " 2.5", 2.5},
        NumberCase{"SpacesAround", "  7  ", 7}, NumberCase{"TabsAround", "\t7\t", 7},
        NumberCase{"PlusSign", "+5", 5}, NumberCase{"PointFive", ".5", 0.5},
        NumberCase{"SpaceThenPointFive", " .5", 0.5}, NumberCase{"ZeroPointFive", "0.5", 0.5},
        NumberCase{"NegativePointQuarter", "-.25", -0.25},
        NumberCase{"NegativeZeroPointQuarter", "-0.25", -0.25},
        NumberCase{"TrailingPoint", "5.", 5}, NumberCase{"Exponent", "1e3", 1000},
        NumberCase{"CapitalNegativeExponent", "1E-2", 0.01},
        NumberCase{"PlusExponent", "1e+2", 100}, NumberCase{"Billion", "1e9", 1e9},
        NumberCase{"NegativeZero", "-0", 0},
        NumberCase{"FortyDigits", "1234567890123456789012345678901234567890",
                   1.2345678901234568e39},
        // Too small for a double: 0. Too large: no number, whichever way the exponent points.
        NumberCase{"Underflow", "1e-400", 0}, NumberCase{"DeepUnderflow", " -21E-28364", 0},
        NumberCase{"UnderflowAfterManyZeros", "0." + std::string(400, '0') + "1e+10", 0},
        NumberCase{"HugeNegativeExponent", "1e-99999999999999999999999", 0},
        NumberCase{"SmallestSubnormal", "4.9e-324", 4.9e-324},
        NumberCase{"OverflowBeforeExponent", "1" + std::string(400, '0') + "e-10", std::nullopt},
        NumberCase{"HugePositiveExponent", "1e99999999999999999999999", std::nullopt},
        // Not a number.
        NumberCase{"Empty", "", std::nullopt}, NumberCase{"Space", " ", std::nullopt},
        NumberCase{"Letters", "abc", std::nullopt}, NumberCase{"Hexadecimal", "0x10", std::nullopt},
        NumberCase{"BasicHexadecimal", "&H10", std::nullopt},
        NumberCase{"ThousandsComma", "1,000", std::nullopt},
        NumberCase{"SpaceInside", "1 2", std::nullopt},
        NumberCase{"SpaceAfterSign", "- 5", std::nullopt},
        NumberCase{"PointOnly", ".", std::nullopt}, NumberCase{"SignOnly", "-", std::nullopt},
        NumberCase{"ExponentWithoutDigits", "1e", std::nullopt},
        NumberCase{"ExponentSignWithoutDigits", "1e+", std::nullopt},
        NumberCase{"Unit", "32px", std::nullopt}, NumberCase{"Infinity", "inf", std::nullopt},
        NumberCase{"NotANumber", "nan", std::nullopt},
        NumberCase{"Overflow", "1e400", std::nullopt},
        NumberCase{"NulAfterDigit", std::string("3\0", 2), std::nullopt}),
    CaseName());

// Needs a test of its own because -0.0 == 0.0 is true, so the table's "-0" row would pass with
// either sign.
TEST(StoredNumber, GivesNoNegativeZero) {
  for (const char* text : {"-0", "-1e-400"}) {
    const std::optional<double> n = ReadStoredNumber(text);
    // Stops here if there is no number, as dereferencing an empty optional below would be
    // undefined.
    ASSERT_TRUE(n) << text;
    EXPECT_FALSE(std::signbit(*n)) << text;
  }
}

class LeadingNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(LeadingNumberTest, ReadsAsFarAsTheNumberGoes) {
  EXPECT_EQ(ReadLeadingNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// "1e" gives 1, because an exponent without digits is left out of the number. In "1.1e- \t11111"
// the blanks are skipped inside the exponent too, which makes 1.1e-11111 and so 0. Only overflow
// gives nothing here; texts such as "abc" or ":1234" give 0.
INSTANTIATE_TEST_SUITE_P(
    CommandTexts, LeadingNumberTest,
    testing::Values(NumberCase{"Digits", "1234", 1234}, NumberCase{"LeadingSpace", " 1234", 1234},
                    NumberCase{"SpacesBetweenDigits", "\t12 34", 1234},
                    NumberCase{"ColonAfter", "1234:5", 1234},
                    NumberCase{"LettersAfter", "12ab", 12}, NumberCase{"Negative", "-7", -7},
                    NumberCase{"Fraction", "2.5x", 2.5}, NumberCase{"Exponent", "1e3", 1000},
                    NumberCase{"ExponentWithoutDigits", "1e", 1},
                    NumberCase{"SecondPoint", "1.2.3", 1.2}, NumberCase{"Empty", "", 0},
                    NumberCase{"Spaces", "   ", 0}, NumberCase{"Letters", "abc", 0},
                    NumberCase{"ColonFirst", ":1234", 0}, NumberCase{"SignOnly", "-", 0},
                    NumberCase{"Overflow", "1e999", std::nullopt},
                    NumberCase{"SpacedHugeNegativeExponent", "1.1e- \t11111", 0}),
    CaseName());

}  // namespace
