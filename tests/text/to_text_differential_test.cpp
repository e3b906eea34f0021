// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ToText of doubles against a reference built another way: the C library's
// correctly rounded "%.16e", the half-up rounding to 13 digits done on the
// 14-digit integer it shows, and the C library's "%.13Lg" of the rounded
// decimal (as a long double, which holds every 13-digit decimal closely
// enough to give it back) for the layout, with the exponent widened to three
// digits.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/text/differential_support.h"
#include "tests/text/text_test_support.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

using testing::Plain;
using testing::SeedNote;
using testing::SweepSeed;
using testing::SweepSize;

std::string ReferenceSpecialText(double value) {
  if (std::isinf(value)) return value > 0 ? "1.#INF" : "-1.#INF";
  volatile double zero = 0.0;
  const double invalid = zero / zero;  // the NaN the processor makes for 0 / 0
  const auto bits = std::bit_cast<uint64_t>(value);
  if (bits == std::bit_cast<uint64_t>(invalid)) return "-1.#IND";
  const std::string sign = std::signbit(value) ? "-" : "";
  return sign + (issignaling(value) ? "1.#SNAN" : "1.#QNAN");
}

std::string ReferenceToText(double value) {
  if (value == 0.0) return "0";
  if (!std::isfinite(value)) return ReferenceSpecialText(value);

  char scientific[40];
  std::snprintf(scientific, sizeof scientific, "%.16e", std::fabs(value));
  // The first 14 of the 17 digits as one integer, and the exponent.
  char fourteen[15];
  fourteen[0] = scientific[0];
  std::memcpy(fourteen + 1, scientific + 2, 13);
  fourteen[14] = '\0';
  const uint64_t first_fourteen = std::strtoull(fourteen, nullptr, 10);
  long exponent = std::strtol(std::strchr(scientific, 'e') + 1, nullptr, 10);
  uint64_t thirteen = (first_fourteen + 5) / 10;  // half-up
  if (thirteen == 10'000'000'000'000) {
    thirteen /= 10;
    ++exponent;
  }

  char decimal[48];
  std::snprintf(decimal, sizeof decimal, "%llue%ld", static_cast<unsigned long long>(thirteen),
                exponent - 12);
  char shown[48];
  std::snprintf(shown, sizeof shown, "%.13Lg", std::strtold(decimal, nullptr));
  std::string text = shown;
  if (const std::size_t mark = text.find('e'); mark != std::string::npos) {
    while (text.size() - (mark + 2) < 3) text.insert(mark + 2, "0");
  }
  return std::signbit(value) ? "-" + text : text;
}

// Checks every value and reports the first few mismatches with their bits.
void ExpectAgreement(const std::vector<double>& values) {
  int mismatches = 0;
  for (const double value : values) {
    const std::string expected = ReferenceToText(value);
    const std::string actual = Plain(ToText(value));
    if (actual == expected) continue;
    if (++mismatches <= 10) {
      ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<uint64_t>(value) << std::dec << " ("
                    << value << "): ToText gives \"" << actual << "\", the reference \"" << expected
                    << "\"; " << SeedNote();
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << values.size() << " values; " << SeedNote();
}

// The value and the neighbours up to reach units in the last place either side.
void AddNeighbourhood(std::vector<double>& values, double centre, int reach) {
  values.push_back(centre);
  double up = centre;
  double down = centre;
  for (int i = 0; i < reach; ++i) {
    up = std::nextafter(up, INFINITY);
    down = std::nextafter(down, -INFINITY);
    values.push_back(up);
    values.push_back(down);
  }
}

TEST(ToTextDifferentialTest, RandomBitPatterns) {
  std::mt19937_64 random(SweepSeed());
  std::vector<double> values;
  const long count = SweepSize(500'000);
  for (long i = 0; i < count; ++i) values.push_back(std::bit_cast<double>(random()));
  // Every exponent equally often, which plain bit patterns give; and small
  // magnitudes, which they nearly never do.
  std::uniform_int_distribution<int> shift(0, 63);
  for (long i = 0; i < count / 5; ++i)
    values.push_back(std::bit_cast<double>(random() >> shift(random)));
  // Binary exponents from 2^-40 to 2^80, the magnitudes of everyday results,
  // with both edges of the range the digits are worked out exactly in.
  std::uniform_int_distribution<uint64_t> biased_exponent(1023 - 40, 1023 + 80);
  for (long i = 0; i < count / 2; ++i) {
    const uint64_t sign_and_fraction = random() & 0x800FFFFFFFFFFFFF;
    values.push_back(std::bit_cast<double>(sign_and_fraction | biased_exponent(random) << 52));
  }
  ExpectAgreement(values);
}

TEST(ToTextDifferentialTest, PowersOfTenAndTheirNeighbours) {
  std::vector<double> values;
  const int reach = static_cast<int>(SweepSize(60));
  for (int power = -323; power <= 308; ++power) {
    const double ten_to_power = std::strtod(("1e" + std::to_string(power)).c_str(), nullptr);
    AddNeighbourhood(values, ten_to_power, reach);
    AddNeighbourhood(values, -ten_to_power, reach);
  }
  ExpectAgreement(values);
}

TEST(ToTextDifferentialTest, NearTheFormBoundaries) {
  // Where the fixed form gives way to the exponent form, and where a carry
  // moves a value across.
  std::vector<double> values;
  const int reach = static_cast<int>(SweepSize(50'000));
  for (const double centre : {9999999999999.5, 1e13, 0.0000999999999999995, 0.0001})
    AddNeighbourhood(values, centre, reach);
  // Where the 17-digit decimal has an exact tie (1e15 + 0.25 has 18 digits
  // ending in 5), and powers of two at the edges of the exact arithmetic.
  for (const double centre : {1e15 + 0.25, 0x1p-19, 0x1p52, 0x1p64})
    AddNeighbourhood(values, centre, reach / 10);
  ExpectAgreement(values);
}

TEST(ToTextDifferentialTest, FourteenthDigitFiveThenZeros) {
  // The double nearest a 14-digit decimal ending in 5, and its neighbours:
  // whether it rounds up depends on its 17-digit form, not on its exact value.
  std::mt19937_64 random(SweepSeed() + 1);
  std::uniform_int_distribution<uint64_t> head(1'000'000'000'000, 9'999'999'999'999);
  std::uniform_int_distribution<int> power(-323, 295);
  std::uniform_int_distribution<int> everyday_power(-22, 8);
  std::vector<double> values;
  const long count = SweepSize(60'000);
  for (long i = 0; i < count; ++i) {
    const int ten_power = i % 2 == 0 ? power(random) : everyday_power(random);
    const std::string decimal = std::to_string(head(random)) + "5e" + std::to_string(ten_power);
    AddNeighbourhood(values, std::strtod(decimal.c_str(), nullptr), 2);
  }
  ExpectAgreement(values);
}

TEST(ToTextDifferentialTest, ResultsOfShortDecimals) {
  // What the calculator makes: sums, products and quotients of short
  // numbers typed on its keys.
  std::mt19937_64 random(SweepSeed() + 2);
  std::uniform_int_distribution<int> digits(0, 99999);
  std::uniform_int_distribution<int> scale(0, 6);
  std::vector<double> values;
  const long count = SweepSize(50'000);
  const auto typed = [&] { return digits(random) / std::pow(10.0, scale(random)); };
  for (long i = 0; i < count; ++i) {
    const double a = typed();
    const double b = typed();
    values.insert(values.end(), {a + b, a - b, a * b, a / b});
  }
  ExpectAgreement(values);
}

}  // namespace
}  // namespace quorvix::text
