/*
 * Pins the number conversions down with literal expectations: floor, rounding with ties to even,
 * integer division, clock angles and number to text. The cases dwell on the edges, such as ties,
 * negatives, NaN, infinities and values beyond the range of int.
 */
#include "platform/numeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(Numeric, IntIsFloorAlsoBelowZero) {
  EXPECT_EQ(Int(4.7), 4);
  EXPECT_EQ(Int(-0.5), -1);
  EXPECT_EQ(Int(-3.0), -3);
  EXPECT_EQ(Int(0.0), 0);
}

TEST(Numeric, RoundHalfEven) {
  const struct {
    double in;
    int out;
  } cases[] = {{0.5, 0},      {1.5, 2},     {2.5, 2},         {-0.5, 0},
               {-1.5, -2},    {-2.5, -2},   {2.4999, 2},      {2.5001, 3},
               {241.33, 241}, {-10.5, -10}, {1e300, INT_MAX}, {-1e300, INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
  // The result exceeds INT_MAX, so this variant has to hand back a floating value; the tie between
  // 99999999999 and 100000000000 goes to the even one.
  EXPECT_EQ(RoundHalfEvenValue(99999999999.5), 100000000000.0);
  // -0.0 compares equal to 0.0, so only the sign bit can show that the zero is positive.
  EXPECT_FALSE(std::signbit(RoundHalfEvenValue(-0.3)));
  EXPECT_EQ(RoundHalfEven(HUGE_VAL), INT_MAX);
  EXPECT_EQ(RoundHalfEven(-HUGE_VAL), INT_MIN);
}

TEST(Numeric, BackslashDivisionRoundsOperandsFirst) {
  EXPECT_EQ(IntDiv(1024, 38), 26);
  EXPECT_EQ(IntDiv(768, 38), 20);
  EXPECT_EQ(IntDiv(7.5, 2.5), 4);  // 8 \ 2
  EXPECT_EQ(IntDiv(-7, 2), -3);    // truncates towards zero
  EXPECT_EQ(IntDiv(100, 0.4), 0);  // divisor rounds to 0: no division
  // The true quotient, 2147483648, does not fit an int, and plain C++ division is undefined here;
  // INT_MIN is the agreed result.
  EXPECT_EQ(IntDiv(INT_MIN, -1), INT_MIN);
}

TEST(Numeric, MinuteToRadiansUsesTheClockFace) {
  EXPECT_DOUBLE_EQ(MinuteToRadians(0), -1.570796326794895);
  EXPECT_DOUBLE_EQ(MinuteToRadians(15), 15 * 6.28318530717958 / 60 - 1.570796326794895);
  EXPECT_NEAR(std::cos(MinuteToRadians(15)), 1.0, 1e-12);  // a quarter turn: pointing right
  EXPECT_NEAR(std::sin(MinuteToRadians(30)), 1.0, 1e-12);  // half a turn: pointing down
}

TEST(Numeric, NumberToTextHasOneBlankBeforeNonNegative) {
  const struct {
    double in;
    const char* out;
  } cases[] = {{32, " 32"},      {2.5, " 2.5"},           {-1, "-1"},         {0, " 0"},
               {-0.0, " 0"},     {16711680, " 16711680"}, {-32768, "-32768"}, {0.25, " .25"},
               {0.5, " .5"},     {-0.25, "-.25"},         {-2.5, "-2.5"},     {10.5, " 10.5"},
               {0.001, " .001"}, {1e-5, " 1E-05"}};
  for (const auto& c : cases) EXPECT_EQ(NumberToText(c.in), c.out) << c.in;
}
