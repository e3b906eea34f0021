// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 17-digit decimal under ToText against the C library's "%.16e": named
// corners, every binary exponent around the whole numbers, ties and large
// whole numbers.
#include "text/seventeen_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "tests/text/differential_support.h"

namespace quorvix::text {
namespace {

using internal::SeventeenDigits;
using testing::SeedNote;
using testing::SweepSeed;
using testing::SweepSize;

// The digits field holds all 17 significant digits as one whole number, the first of them worth
// ten to the exponent: 0.1 is 10000000000000001 with exponent -1.
struct Expected {
  uint64_t digits;
  long exponent;
};

// "%.16e" prints one digit, a point, sixteen digits and the exponent, so 1.0 becomes
// "1.0000000000000000e+00". The magnitude must be finite and not negative: a minus sign would
// shift the digits, and infinity prints no 'e' for strchr to find.
Expected FromPrintf(double magnitude) {
  char scientific[40];
  std::snprintf(scientific, sizeof scientific, "%.16e", magnitude);
  std::string digits(1, scientific[0]);
  digits.append(scientific + 2, 16);
  return {std::strtoull(digits.c_str(), nullptr, 10),
          std::strtol(std::strchr(scientific, 'e') + 1, nullptr, 10)};
}

// Compares one magnitude and says so when it differs.
bool Agrees(double magnitude) {
  const Expected expected = FromPrintf(magnitude);
  const internal::SeventeenDigitDecimal actual = SeventeenDigits(magnitude);
  if (actual.digits == expected.digits && actual.exponent == expected.exponent) return true;
  ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<uint64_t>(magnitude) << std::dec << ": "
                << actual.digits << "e" << actual.exponent << " instead of " << expected.digits
                << "e" << expected.exponent << " (" << SeedNote() << ")";
  return false;
}

TEST(SeventeenDigitsTest, NamedCorners) {
  struct Case {
    const char* name;
    double magnitude;
    uint64_t digits;
    int exponent;
  };
  // Ties are decided by the last digit kept: 1e15 + 0.25 is 1000000000000000.25 and stays at the
  // even 2, while 1e15 + 0.75 goes from 7 up to the even 8. The power 2^63 is 9223372036854775808,
  // 19 digits, of which the last two are rounded away.
  const Case cases[] = {
      {"One", 1.0, 10000000000000000, 0},
      {"Tenth", 0.1, 10000000000000001, -1},
      {"SumOfTenthAndFifth", 0.1 + 0.2, 30000000000000004, -1},
      {"EndsInFiveThenZeros", 1.3819364377215, 13819364377215000, 0},
      {"TieRoundsToEvenDown", 1e15 + 0.25, 10000000000000002, 15},
      {"TieRoundsToEvenUp", 1e15 + 0.75, 10000000000000008, 15},
      {"WholeNumberRoundsToSeventeen", 0x1p63, 92233720368547758, 18},
      {"LargestBelowTwoTo64", std::nextafter(0x1p64, 0.0), 18446744073709550, 19},
      {"TwoTo64", 0x1p64, 18446744073709552, 19},
      {"TwoToMinus19", 0x1p-19, 19073486328125000, -6},
      {"SmallestSubnormal", 4.9406564584124654e-324, 49406564584124654, -324},
      {"Largest", 1.7976931348623157e308, 17976931348623157, 308},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const internal::SeventeenDigitDecimal decimal = SeventeenDigits(c.magnitude);
    EXPECT_EQ(decimal.digits, c.digits);
    EXPECT_EQ(decimal.exponent, c.exponent);
  }
}

TEST(SeventeenDigitsTest, AgreesWithPrintfOverEveryBinaryExponentAroundTheWholeNumbers) {
  std::mt19937_64 random(SweepSeed() + 20);
  const long per_exponent = SweepSize(2'000);
  int failures = 0;
  // The stored exponent has a bias of 1023, so this covers 2^-30 to 2^75. The failure limit is
  // tested between exponents, so a single exponent can still report more than ten.
  for (uint64_t biased = 1023 - 30; biased <= 1023 + 75 && failures < 10; ++biased) {
    for (long i = 0; i < per_exponent; ++i) {
      // The mask keeps the 52 fraction bits and the shift puts the exponent above them, leaving
      // the sign bit clear, as FromPrintf needs.
      const double magnitude =
          std::bit_cast<double>((random() & 0x000FFFFFFFFFFFFF) | biased << 52);
      failures += Agrees(magnitude) ? 0 : 1;
    }
    failures += Agrees(std::bit_cast<double>(biased << 52)) ? 0 : 1;  // the power of two
    failures += Agrees(std::bit_cast<double>(biased << 52 | 0x000FFFFFFFFFFFFF))
                    ? 0
                    : 1;  // the last before the next
  }
}

TEST(SeventeenDigitsTest, AgreesWithPrintfOnTiesAndNearWholeNumbers) {
  // Quarter steps above 10^15 give exact 18-digit decimals ending in 5; whole
  // numbers of 17 to 20 digits need division with a remainder.
  std::mt19937_64 random(SweepSeed() + 21);
  // Doubles near 10^15 are 0.125 apart, so each quarter step is held exactly and an odd count of
  // quarters is a true tie.
  std::uniform_int_distribution<uint64_t> quarter(0, 4'000'000);
  // Above 2^53 the conversion to double may itself round, and the topmost values become 2^64,
  // which has 20 digits.
  std::uniform_int_distribution<uint64_t> whole(uint64_t{1} << 53, ~uint64_t{0});
  int failures = 0;
  for (long i = 0; i < SweepSize(100'000) && failures < 10; ++i) {
    failures += Agrees(1e15 + static_cast<double>(quarter(random)) * 0.25) ? 0 : 1;
    failures += Agrees(static_cast<double>(whole(random))) ? 0 : 1;
  }
}

}  // namespace
}  // namespace quorvix::text
