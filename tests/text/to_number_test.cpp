// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "tests/text/text_test_support.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

// The expected value is compared bit for bit, so write 0.0 or -0.0 deliberately.
struct Case {
  const char* name;
  std::string_view text;
  double value;
};

TEST(ToNumberTest, Table) {
  const double infinity = std::numeric_limits<double>::infinity();
  // An exponent mark counts when digits follow it; otherwise the number ends before it, so "1e+"
  // is 1. FullWidthNumber spells a space and -1.5e2. The smallest subnormal is about 4.94e-324:
  // 3e-324 lies above half of it and rounds up, while the two cases ending in 327 and 328 lie just
  // below and just above that half. The huge exponents exceed 32 or even 64 bits, yet zero digits
  // must still give zero.
  const Case cases[] = {
      {"Digit", "7", 7.0},
      {"FullWidthDigit", "\xA3\xB7", 7.0},
      {"Point", ".", 0.0},
      {"Letter", "A", 0.0},
      {"Empty", "", 0.0},
      {"Exponent", "2.5e3", 2500.0},
      {"ExponentMarkD", "1d2", 100.0},
      {"ExponentMarkCapitalD", "1D-2", 0.01},
      {"ExponentMarkCapitalE", "4E+1", 40.0},
      {"SpaceAndTail", " 3.25xyz", 3.25},
      {"PointFirst", ".5", 0.5},
      {"PointLast", "5.", 5.0},
      {"NegativePointFirst", "-.5E-2x", -0.005},
      {"MarkWithoutDigits", "1e", 1.0},
      {"MarkAndSignWithoutDigits", "1e+", 1.0},
      {"SignAlone", "-", 0.0},
      {"PointAndMarkOnly", ".e5", 0.0},
      {"HexIsNotRead", "0x1A", 0.0},
      {"InfinityWordIsNotRead", "inf", 0.0},
      {"NanWordIsNotRead", "nan", 0.0},
      {"InfinityTextReadsItsOne", "1.#INF", 1.0},
      {"FullWidthNumber", "\xA1\xA1\xA3\xAD\xA3\xB1\xA3\xAE\xA3\xB5\xA3\xE5\xA3\xB2", -150.0},
      {"CorrectlyRounded", "0.1", 0.1},
      {"SeventeenDigits", "1.3819364377215000", 1.3819364377215},
      {"ManyDigits", "3.14159265358979323846264338327950288419716939937510", 3.141592653589793},
      {"Overflow", "1e400", infinity},
      {"NegativeOverflow", "-1.8e308", -infinity},
      {"Underflow", "1e-400", 0.0},
      {"SubnormalRounding", "3e-324", std::numeric_limits<double>::denorm_min()},
      {"HalfSmallestSubnormalRoundsToZero", "2.4703282292062327e-324", 0.0},
      {"AboveHalfSmallestSubnormal", "2.4703282292062328e-324",
       std::numeric_limits<double>::denorm_min()},
      {"ZeroWithHugeExponent", "0e999999999999", 0.0},
      {"LongLeadingZerosOverflow", "0.000000000000000000001e330", infinity},
      {"HugeExponentUnderflow", "1e-99999999999999999999", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double value = ToNumber(c.text);
    // Comparing bits tells 0.0 from -0.0, which == treats as equal, and accepts no rounding error
    // in the last place.
    EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(c.value))
        << "from " << testing::Quoted(c.text) << ": " << value << " instead of " << c.value;
  }
}

// A minus sign survives when the digits are zero and when the value underflows to zero. A sign
// without digits is different: the table expects a positive zero for "-".
TEST(ToNumberTest, SignOfZeroIsKept) {
  EXPECT_TRUE(std::signbit(ToNumber("-0")));
  EXPECT_TRUE(std::signbit(ToNumber("-1e-400")));
  EXPECT_FALSE(std::signbit(ToNumber("0e5")));
}

}  // namespace
}  // namespace quorvix::text
