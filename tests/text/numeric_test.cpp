// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "text/fatal.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

// Pins the numeric functions at the edges of their ranges, using tables whose row name is traced
// on failure. Truncate gives the smallest 64-bit value for whatever does not fit, and the low 32
// bits of that value are 0. FloorToInteger is tested on both sides of its snapping threshold.
// Remainder and Power are held to C library results, except that a zero or NaN divisor must end
// the process.
constexpr int64_t kSmallest64 = std::numeric_limits<int64_t>::min();
const double kInfinity = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(TruncateTest, TowardZeroWithinSixtyFourBits) {
  struct Case {
    const char* name;
    double value;
    int64_t truncated;
    // The low half is read as signed: 2147483648 is 0x80000000 and becomes -2147483648. The
    // largest double below 2^63 is 2^63 - 1024, which leaves -1024.
    int32_t low32;
  };
  const Case cases[] = {
      {"Positive", 2.9, 2, 2},
      {"Negative", -2.9, -2, -2},
      {"NegativeZero", -0.0, 0, 0},
      {"TwoTo31", 2147483648.0, 2147483648, -2147483648},
      {"TwoTo32", 4294967296.0, 4294967296, 0},
      {"LargestBelowTwoTo63", std::nextafter(0x1p63, 0.0), 9223372036854774784, -1024},
      {"TwoTo63", 0x1p63, kSmallest64, 0},
      {"MinusTwoTo63", -0x1p63, kSmallest64, 0},
      {"BelowMinusTwoTo63", std::nextafter(-0x1p63, -kInfinity), kSmallest64, 0},
      {"LargestDouble", std::numeric_limits<double>::max(), kSmallest64, 0},
      {"PositiveInfinity", kInfinity, kSmallest64, 0},
      {"NegativeInfinity", -kInfinity, kSmallest64, 0},
      {"NotANumber", kNan, kSmallest64, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Truncate(c.value), c.truncated);
    EXPECT_EQ(Low32(Truncate(c.value)), c.low32);
  }
}

TEST(FloorToIntegerTest, SnapsAlmostWholeFractions) {
  // Given by its bits so that the threshold is hit exactly. The comparison is strict: this value
  // floors to 0, while the next double above it snaps to 1.
  const double almost_one = std::bit_cast<double>(uint64_t{0x3FEFFFFFFFFFDCD1});
  struct Case {
    const char* name;
    double value;
    // Results wrap to 32 bits: 4294967301 is 2^32 + 5 and gives 5.
    int32_t floor;
  };
  const Case cases[] = {
      {"SnapsUp", 2.9999999999995, 3},
      {"FloorsWhenFractionIsSmaller", 2.999999999, 2},
      {"NegativeFloors", -2.5, -3},
      {"NegativeSnapsAway", -2.9999999999995, -3},
      {"SnapsUpAtFive", 4.9999999999995, 5},
      {"FloorsAtFour", 4.999999999, 4},
      {"FractionAtThresholdIsNotSnapped", almost_one, 0},
      {"FractionJustAboveThresholdSnaps", std::nextafter(almost_one, 1.0), 1},
      {"NegativeFractionAtThreshold", -almost_one, -1},
      {"NegativeFractionAboveThreshold", -std::nextafter(almost_one, 1.0), -1},
      {"Whole", 7.0, 7},
      {"NegativeWhole", -7.0, -7},
      {"WrapsToThirtyTwoBits", 4294967301.0, 5},
      {"NotANumber", kNan, 0},
      {"Infinity", kInfinity, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FloorToInteger(c.value), c.floor);
  }
}

TEST(RemainderAndPowerTest, FollowTheCLibrary) {
  struct Case {
    const char* name;
    // A function pointer lets one table serve both operations.
    double (*operation)(double, double);
    double a;
    double b;
    double result;
  };
  const Case cases[] = {
      {"RemainderOfThirteenByEight", Remainder, 13, 8, 5},
      {"RemainderKeepsSignOfDividend", Remainder, -5, 2, -1},
      {"RemainderOfFraction", Remainder, 7.5, 2, 1.5},
      {"RemainderByNegativeDivisor", Remainder, 13, -8, 5},
      {"RemainderOfLargeWhole", Remainder, 4294967295.0, 16, 15},
      {"PowerOfTwo", Power, 2, 31, 2147483648.0},
      {"PowerOfSixteen", Power, 16, 7, 268435456.0},
      {"PowerZero", Power, 8, 0, 1},
      {"PowerFraction", Power, 4, 0.5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Exact comparison works here because a double holds each expected result without rounding.
    EXPECT_EQ(c.operation(c.a, c.b), c.result);
  }
  // An infinite dividend is not fatal. NaN equals nothing, itself included, so the result needs
  // isnan.
  EXPECT_TRUE(std::isnan(Remainder(kInfinity, 2))) << "fmod of an infinity";
  EXPECT_EQ(Power(10, 400), kInfinity);
}

TEST(RemainderDeathTest, ZeroOrNotANumberDivisorIsFatal) {
  const std::string message = RuntimeErrorMessage(kCannotTakeRemainderOfZero, 0);
  struct Case {
    const char* name;
    double divisor;
  };
  // -0.0 compares equal to 0.0, but NaN does not, so it needs a row of its own.
  const Case cases[] = {{"Zero", 0.0}, {"NegativeZero", -0.0}, {"NotANumber", kNan}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each divisor ends its own child process, so the loop goes on to the next.
    EXPECT_EXIT(Remainder(13, c.divisor), ::testing::ExitedWithCode(255),
                ::testing::HasSubstr(message));
  }
}

}  // namespace
}  // namespace quorvix::text
