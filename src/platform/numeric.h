// The program's number conventions, written once: rounding, the backslash
// division, clock-minute angles and the text form of stored numbers.
#pragma once

#include <cmath>
#include <limits>
#include <string>

// The largest whole number not above x (also for negative x).
inline double Int(double x) { return std::floor(x); }

// x rounded to the nearest whole number, halves to the even neighbour: rint
// in the default rounding mode, which the program never changes. Adding 0
// turns a rounded -0 into 0.
inline double RoundHalfEvenValue(double x) { return std::rint(x) + 0.0; }

// What a real becomes when handed to a drawing call or a whole-number value;
// saturates at the ends of int, and NaN gives 0.
inline int RoundHalfEven(double x) {
  if (std::isnan(x)) return 0;
  const double r = RoundHalfEvenValue(x);
  if (r >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (r <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

// The backslash division: both operands rounded half to even, then the
// quotient truncated towards zero. A divisor that rounds to 0 gives 0.
inline int IntDiv(double a, double b) {
  const int d = RoundHalfEven(b);
  if (d == 0) return 0;
  const long long q = static_cast<long long>(RoundHalfEven(a)) / d;
  return static_cast<int>(q);
}

// Clock minute m (60 to a turn, 0 straight up, clockwise on the screen) in radians.
inline double MinuteToRadians(double m) { return m * 6.28318530717958 / 60 - 1.570796326794895; }

// The heading of clock minute m: the cos and sin of its angle.
struct Heading {
  double cos, sin;
};
inline Heading MinuteHeading(double m) {
  const double theta = MinuteToRadians(m);
  return {std::cos(theta), std::sin(theta)};
}

// The stored text of a number: one leading blank before a number that is not
// negative, a minus sign otherwise, and no zero before the point of a
// fraction; 32 is " 32", 2.5 is " 2.5", -1 is "-1", 0.5 is " .5", -0.25 is "-.25".
std::string NumberToText(double value);
