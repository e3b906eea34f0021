// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/radix.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "tests/core/sample_values.h"
#include "tests/support/texts.h"

namespace quorvix::core {
namespace {

using testing::Plain;

// An independent reference: the exact digits of a non-negative value,
// upper-case, with 0 as the empty text.
std::string ReferenceDigits(uint64_t value, int base) {
  if (value == 0) return "";
  char buffer[65];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, base);
  std::string digits(buffer, written.ptr);
  for (char& digit : digits) {
    if (digit >= 'a' && digit <= 'f') digit = static_cast<char>(digit - 'a' + 'A');
  }
  return digits;
}

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

TEST(ValueToDigitsTest, WorkedExamples) {
  struct Case {
    int64_t value;
    std::string binary, octal, hex;
  };
  const Case cases[] = {
      {0, "", "", ""},
      {1, "1", "1", "1"},
      {5, "101", "5", "5"},
      {7, "111", "7", "7"},
      {8, "1000", "10", "8"},
      {10, "1010", "12", "A"},
      {15, "1111", "17", "F"},
      {16, "10000", "20", "10"},
      {64, "1000000", "100", "40"},
      {100, "1100100", "144", "64"},
      {255, "11111111", "377", "FF"},
      {256, "100000000", "400", "100"},
      {4095, "111111111111", "7777", "FFF"},
      {2147483647, std::string(31, '1'), "17777777777", "7FFFFFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("value " + std::to_string(c.value));
    EXPECT_EQ(Plain(DecimalToBinary(static_cast<int32_t>(c.value))), c.binary);
    EXPECT_EQ(Plain(DecimalToOctal(c.value)), c.octal);
    EXPECT_EQ(Plain(DecimalToHex(c.value)), c.hex);
  }
}

// Negative values are written as their two's-complement pattern: 32 bits
// when the value fits in them, 64 bits otherwise (octal and hexadecimal only).
TEST(ValueToDigitsTest, NegativeValuesAsTwosComplement) {
  struct Case {
    const char* name;
    int64_t value;
    std::string binary, octal, hex;  // binary empty: not a 32-bit value
  };
  const Case cases[] = {
      {"MinusOne", -1, std::string(32, '1'), "37777777777", "FFFFFFFF"},
      {"MinusTwo", -2, std::string(31, '1') + "0", "37777777776", "FFFFFFFE"},
      {"MinusSixteen", -16, std::string(28, '1') + "0000", "37777777760", "FFFFFFF0"},
      {"Int32Min", kInt32Min, "1" + std::string(31, '0'), "20000000000", "80000000"},
      {"BelowInt32Min", kInt32Min - 1, "", "1777777777757777777777", "FFFFFFFF7FFFFFFF"},
      {"MinusTwoTo32", -4294967296, "", "1777777777740000000000", "FFFFFFFF00000000"},
      {"Int64Min", kInt64Min, "", "1000000000000000000000", "8000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.binary.empty()) {
      EXPECT_EQ(Plain(DecimalToBinary(static_cast<int32_t>(c.value))), c.binary);
    }
    EXPECT_EQ(Plain(DecimalToOctal(c.value)), c.octal);
    EXPECT_EQ(Plain(DecimalToHex(c.value)), c.hex);
  }
}

// Below 2^53 the double arithmetic is exact, so every value gives its exact
// digits; checked against the standard library's conversion.
TEST(ValueToDigitsTest, ExactBelowTwoTo53AgainstReference) {
  std::vector<int64_t> values;
  for (int bit = 0; bit < 53; ++bit) {
    const int64_t power = int64_t{1} << bit;
    values.insert(values.end(), {power - 1, power, power + 1});
  }
  std::mt19937_64 generator(53);
  std::uniform_int_distribution<int64_t> below(0, (int64_t{1} << 53) - 1);
  for (int i = 0; i < 2000; ++i) values.push_back(below(generator));
  for (int64_t value : values) {
    SCOPED_TRACE("value " + std::to_string(value));
    const auto pattern = static_cast<uint64_t>(value);
    ASSERT_EQ(Plain(DecimalToOctal(value)), ReferenceDigits(pattern, 8));
    ASSERT_EQ(Plain(DecimalToHex(value)), ReferenceDigits(pattern, 16));
    if (value <= std::numeric_limits<int32_t>::max()) {
      ASSERT_EQ(Plain(DecimalToBinary(static_cast<int32_t>(value))), ReferenceDigits(pattern, 2));
    }
  }
}

// From 2^53 on, the value is rounded to a double before the digits are taken.
TEST(ValueToDigitsTest, LargeValuesFollowTheDoubleArithmetic) {
  struct Case {
    const char* name;
    int64_t value;
    std::string octal, hex;
  };
  const Case cases[] = {
      {"TwoTo53PlusOneRoundsToEven", (int64_t{1} << 53) + 1, "400000000000000000",
       "20000000000000"},
      {"Int64MaxRoundsUpToTwoTo63", kInt64Max, "1000000000000000000000", "8000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Plain(DecimalToOctal(c.value)), c.octal);
    EXPECT_EQ(Plain(DecimalToHex(c.value)), c.hex);
  }
}

TEST(DigitsToValueTest, WorkedExamples) {
  struct Case {
    std::string digits;
    int32_t binary, octal, hex;
  };
  const Case cases[] = {
      {"", 0, 0, 0},
      {"0", 0, 0, 0},
      {"10", 2, 8, 16},
      {"1010", 10, 520, 4112},
      {"00012", 4, 10, 18},
      {"377", 33, 255, 887},
      {"FF", 0, 0, 255},
      {"ff", 0, 0, 255},
      {"19", 11, 17, 25},
      {"12", 4, 10, 18},
      {"1G", 2, 8, 14},
      {"1.1", 5, 65, 225},
      {"0.8", 8, 8, -24},
      {"7FFFFFFF", 896, 14680064, 2147483647},
      {"80000000", 1024, 16777216, -2147483647 - 1},
      {"FFFFFFFF", 0, 0, -1},
      {"100000000", 256, 16777216, 0},
      // The first hexadecimal terms leave the 64-bit range and the rest is
      // added to -2^63 in double precision, which drops the low bits.
      {std::string(32, '1'), -1, 1227133513, 286330880},
      {"1" + std::string(31, '0'), -2147483647 - 1, 0, 0},
      {"17777777777", 8185, 2147483647, 2004318071},
      {"20000000000", 2048, -2147483647 - 1, 0},
      {"37777777777", 10233, -1, 2004318071},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("digits \"" + c.digits + "\"");
    EXPECT_EQ(BinaryToDecimal(c.digits), c.binary);
    EXPECT_EQ(OctalToDecimal(c.digits), c.octal);
    EXPECT_EQ(HexToDecimal(c.digits), c.hex);
  }
}

// A minus sign is no digit: it counts like any other foreign character.
TEST(DigitsToValueTest, MinusSignCountsAsAForeignCharacter) {
  EXPECT_EQ(BinaryToDecimal("-1"), 1);
  EXPECT_EQ(OctalToDecimal("-7"), 7);
  EXPECT_EQ(HexToDecimal("-1"), -31);
}

// Every 32-bit pattern written with the standard library, also with leading
// zeros, reads back as that pattern taken as a signed value.
TEST(DigitsToValueTest, ReadsEveryPatternAgainstReference) {
  for (int32_t value : testing::SampleInt32Values()) {
    SCOPED_TRACE("value " + std::to_string(value));
    const auto pattern = static_cast<uint32_t>(value);
    ASSERT_EQ(BinaryToDecimal(ReferenceDigits(pattern, 2)), value);
    ASSERT_EQ(OctalToDecimal("00" + ReferenceDigits(pattern, 8)), value);
    ASSERT_EQ(HexToDecimal(ReferenceDigits(pattern, 16)), value);
    std::string lower = ReferenceDigits(pattern, 16);
    for (char& digit : lower)
      digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    ASSERT_EQ(HexToDecimal("0" + lower), value);
  }
}

// Value -> digits -> value keeps every 32-bit value, negative ones included.
TEST(RadixRoundTripTest, KeepsEveryInt32Value) {
  for (int32_t value : testing::SampleInt32Values()) {
    SCOPED_TRACE("value " + std::to_string(value));
    ASSERT_EQ(BinaryToDecimal(DecimalToBinary(value)), value);
    ASSERT_EQ(OctalToDecimal(DecimalToOctal(value)), value);
    ASSERT_EQ(HexToDecimal(DecimalToHex(value)), value);
  }
}

TEST(StripLeadingZerosTest, Cases) {
  struct Case {
    std::string digits, stripped;
  };
  const Case cases[] = {
      {"0001", "1"}, {"100", "100"}, {"000", ""}, {"", ""}, {"0", ""}, {"00A0", "A0"}, {"7", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("digits \"" + c.digits + "\"");
    EXPECT_EQ(Plain(StripLeadingZeros(c.digits)), c.stripped);
  }
}

}  // namespace
}  // namespace quorvix::core
