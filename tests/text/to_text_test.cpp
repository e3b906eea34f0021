// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>

#include "tests/text/text_test_support.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

using testing::Plain;

// Pins the exact text that ToText gives for doubles, integers and byte strings. Finite doubles
// come out with at most 13 significant digits and no trailing zeros after the point, infinities
// and NaNs as fixed words, integers in full. The tests walk tables of inputs, and each loop puts
// the current row in the failure trace and checks with EXPECT, so one bad row does not hide the
// rest. This helper turns raw bits into a double for values that a plain literal cannot express,
// such as a NaN with a given payload.
double FromBits(uint64_t bits) { return std::bit_cast<double>(bits); }

// Shared by the three tests that take their input as a double. The text is compared whole, so a
// different exponent width or a leftover trailing zero fails the row.
struct DoubleCase {
  const char* name;
  double value;
  std::string_view text;
};

TEST(ToTextDoubleTest, WorkedExamples) {
  const DoubleCase cases[] = {
      {"SumOfTenthAndFifth", 0.1 + 0.2, "0.3"},
      {"OneThird", 1.0 / 3.0, "0.3333333333333"},
      {"TwoThirdsRoundsUp", 2.0 / 3.0, "0.6666666666667"},
      {"HundredBySeven", 100.0 / 7.0, "14.28571428571"},
      {"Integer", 42.0, "42"},
      {"Half", 3.5, "3.5"},
      {"NegativeHalf", -2.5, "-2.5"},
      {"JustBelowInteger", 434.99999999999994, "435"},
      {"ThirteenNines", 9999999999999.0, "9999999999999"},
      {"CarryIntoExponentForm", 9999999999999.5, "1e+013"},
      {"TenToThirteen", 1e13, "1e+013"},
      {"FourteenDigits", 12345678901234.0, "1.234567890123e+013"},
      {"SquareOfEightNines", 99999999.0 * 99999999.0, "9.9999998e+015"},
      {"TwoToFiftyThree", 9007199254740992.0, "9.007199254741e+015"},
      {"TenToMinusFour", 0.0001, "0.0001"},
      {"CarryToTenToMinusFour", 0.0000999999999999995, "0.0001"},
      {"TenToMinusFive", 0.00001, "1e-005"},
      {"SmallestFixedForm", 0.00012345678901234, "0.0001234567890123"},
      {"TenToHundred", 1e100, "1e+100"},
      {"LargestFinite", std::numeric_limits<double>::max(), "1.797693134862e+308"},
      {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "4.940656458412e-324"},
      {"SeventeenDigitsEndInFive", 1.3819364377215, "1.381936437722"},
      {"NegativeZero", -0.0, "0"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The raw bits identify the input exactly, since neighbouring doubles can share one text.
    EXPECT_EQ(Plain(ToText(c.value)), c.text) << "value " << std::bit_cast<uint64_t>(c.value);
  }
}

// Carries may run through the whole number: 9.9999999999999 is fourteen nines, so rounding to 13
// digits gives 10. Exponents are padded to three digits, as in 1.5e+042. The smallest normal and
// the largest subnormal differ only beyond the 13th digit and therefore print alike.
TEST(ToTextDoubleTest, EdgeCases) {
  const DoubleCase cases[] = {
      {"PositiveZero", 0.0, "0"},
      {"Three", 3.0, "3"},
      {"PointFive", 0.5, "0.5"},
      {"NegativeOneThird", -1.0 / 3.0, "-0.3333333333333"},
      {"NegativeExponentForm", -1e-5, "-1e-005"},
      {"IntegerWithTrailingZeros", 1200.0, "1200"},
      {"TwelveDigitsThenPoint", 123456789012.5, "123456789012.5"},
      {"ThirteenDigitsDropFraction", 1234567890123.4, "1234567890123"},
      {"FractionRoundsAwayInFixedForm", 0.1234567890123456, "0.1234567890123"},
      {"RoundsUpInTheMiddle", 1.0000000000005, "1.000000000001"},
      {"NineCarriesToOne", 9.9999999999999, "10"},
      {"FractionalCarry", 0.99999999999995, "1"},
      {"TenToTwelve", 1e12, "1000000000000"},
      {"ExponentTwoDigits", 1.5e42, "1.5e+042"},
      {"NegativeExponentThreeDigits", 2.5e-100, "2.5e-100"},
      {"SmallestNormal", std::numeric_limits<double>::min(), "2.225073858507e-308"},
      {"LargestSubnormal", FromBits(0x000FFFFFFFFFFFFF), "2.225073858507e-308"},
      {"NegativeLargest", -std::numeric_limits<double>::max(), "-1.797693134862e+308"},
      // The exact value has 5 at the 14th digit and nothing after it: the
      // rounding is half-up, not to even.
      {"ExactHalfAfterEvenDigit", 2251799813684.5, "2251799813685"},
      {"ExactHalfAfterOddDigit", 2251799813685.5, "2251799813686"},
      {"QuarterBelowHalf", 2251799813685.25, "2251799813685"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Plain(ToText(c.value)), c.text)
        << "value bits " << std::hex << std::bit_cast<uint64_t>(c.value);
  }
}

// Holds bits instead of a double because the NaN rows differ only in sign and payload, which no
// comparison of doubles can tell apart.
struct BitsCase {
  const char* name;
  uint64_t bits;
  std::string_view text;
};

// The top fraction bit separates quiet from signalling NaNs. A quiet NaN with the sign set and no
// other fraction bit prints as -1.#IND; setting just one more bit, as in 0xFFF8000000000001, turns
// it into -1.#QNAN.
TEST(ToTextDoubleTest, InfinitiesAndNotANumbers) {
  const BitsCase cases[] = {
      {"PositiveInfinity", 0x7FF0000000000000, "1.#INF"},
      {"NegativeInfinity", 0xFFF0000000000000, "-1.#INF"},
      {"InvalidOperationDefault", 0xFFF8000000000000, "-1.#IND"},
      {"PositiveDefaultQuiet", 0x7FF8000000000000, "1.#QNAN"},
      {"QuietWithPayload", 0x7FF8000000000001, "1.#QNAN"},
      {"NegativeQuietWithPayload", 0xFFF8000000000001, "-1.#QNAN"},
      {"NegativeQuietAllOnes", 0xFFFFFFFFFFFFFFFF, "-1.#QNAN"},
      {"SignallingLowBit", 0x7FF0000000000001, "1.#SNAN"},
      {"SignallingHighPayload", 0x7FF4000000000000, "1.#SNAN"},
      {"NegativeSignalling", 0xFFF7FFFFFFFFFFFF, "-1.#SNAN"},
  };
  for (const BitsCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Plain(ToText(FromBits(c.bits))), c.text);
  }
}

TEST(ToTextDoubleTest, ArithmeticSpecials) {
  // A division folded at compile time could yield a NaN of the other sign. The first row expects
  // the NaN that x86 produces for an invalid operation, with the sign bit set and no payload,
  // hence -1.#IND.
  volatile double zero = 0.0;  // keeps the divisions at run time
  const DoubleCase cases[] = {
      {"ZeroByZero", zero / zero, "-1.#IND"},
      {"OneByZero", 1.0 / zero, "1.#INF"},
      {"MinusOneByZero", -1.0 / zero, "-1.#INF"},
      {"Overflow", std::numeric_limits<double>::max() * (2.0 + zero), "1.#INF"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Plain(ToText(c.value)), c.text);
  }
}

TEST(ToTextIntegerTest, ThirtyTwoAndSixtyFourBits) {
  struct Case {
    const char* name;
    int64_t value;
    std::string_view text;
  };
  const Case cases[] = {
      {"Zero", 0, "0"},
      {"Positive", 42, "42"},
      {"Negative", -7, "-7"},
      {"LargestInt32", std::numeric_limits<int32_t>::max(), "2147483647"},
      {"SmallestInt32", std::numeric_limits<int32_t>::min(), "-2147483648"},
      {"LargestInt64", std::numeric_limits<int64_t>::max(), "9223372036854775807"},
      {"SmallestInt64", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Plain(ToText(c.value)), c.text);
    // Rows that fit in 32 bits are converted a second time as int32_t. The two 64-bit limits are
    // left out, because the cast would change their value.
    if (c.value >= std::numeric_limits<int32_t>::min() &&
        c.value <= std::numeric_limits<int32_t>::max()) {
      EXPECT_EQ(Plain(ToText(static_cast<int32_t>(c.value))), c.text) << "as 32 bits";
    }
  }
}

TEST(ToTextOfTextTest, CopiesTheBytes) {
  // The last row passes its length explicitly, since a view built from the bare literal would end
  // at the embedded NUL.
  const std::string_view cases[] = {"", "12.5", "\xA1\xC1", std::string_view("a\0b", 3)};
  for (std::string_view text : cases) {
    SCOPED_TRACE(testing::Quoted(text));
    const Text copy = ToText(text);
    EXPECT_EQ(std::string_view(copy), text);
    // Equal bytes are not enough: the result must have its own storage, and that holds for the
    // empty row too.
    EXPECT_NE(static_cast<const void*>(copy.data()), static_cast<const void*>(text.data()));
  }
}

}  // namespace
}  // namespace quorvix::text
