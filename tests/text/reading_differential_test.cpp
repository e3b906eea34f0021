// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ToInteger and ToNumber against references over random texts. Each text is
// put together from pieces whose ASCII reading is known, so the references
// read that ASCII form with the C library: strtod for numbers (exponent marks
// d and D given as e), and strtoull of the last 32 digits for integers (10^32
// is a multiple of 2^32, so the digits before them do not change the low 32
// bits).
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/text/differential_support.h"
#include "tests/text/text_test_support.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

using testing::Quoted;
using testing::SeedNote;
using testing::SweepSeed;
using testing::SweepSize;

// A random text and what it reads as once the full-width forms are ASCII.
struct Sample {
  std::string text;
  std::string ascii;
};

struct Piece {
  const char* text;
  const char* ascii;
};

// No letters that could spell a word strtod knows ("inf", "nan", "0x").
constexpr Piece kPieces[] = {
    {"+", "+"},
    {"-", "-"},
    {".", "."},
    {" ", " "},
    {"\t", "\t"},
    {"\n", "\n"},
    {"\v", "\v"},
    {"\f", "\f"},
    {"\r", "\r"},
    {"e", "e"},
    {"E", "E"},
    {"d", "d"},
    {"D", "D"},
    {"a", "a"},
    {"F", "F"},
    {"#", "#"},
    {",", ","},
    {"\xA3\xAB", "+"},
    {"\xA3\xAD", "-"},
    {"\xA3\xAE", "."},
    {"\xA1\xA1", " "},
    {"\xA3\xC5", "E"},
    {"\xA3\xE5", "e"},
    {"\xA3\xC4", "D"},
    {"\xA3\xE4", "d"},
    {"\xA1\xAB", "~"},
    {"\xA1\xEE", "*"},
    {"\xA3\xAC", ","},
    // Two-byte characters without a half-width form stay as they are; the
    // second has a digit for its trail byte.
    {"\xB0\xA1", "\xB0\xA1"},
    {"\x81\x35", "\x81\x35"},
    {"\xA3\xA0", "\xA3\xA0"},
};

constexpr const char* kFullWidthDigits[] = {"\xA3\xB0", "\xA3\xB1", "\xA3\xB2", "\xA3\xB3",
                                            "\xA3\xB4", "\xA3\xB5", "\xA3\xB6", "\xA3\xB7",
                                            "\xA3\xB8", "\xA3\xB9"};

class SampleMaker {
 public:
  explicit SampleMaker(uint64_t seed) : random_(seed) {}

  Sample Make() {
    Sample sample;
    const int pieces = Uniform(0, 10);
    for (int i = 0; i < pieces; ++i) {
      if (Uniform(0, 2) == 0) {
        const Piece& piece = kPieces[Uniform(0, static_cast<int>(std::size(kPieces)) - 1)];
        sample.text += piece.text;
        sample.ascii += piece.ascii;
      } else {
        AddDigits(sample);
      }
    }
    if (Uniform(0, 15) == 0)
      sample.text += '\xA3';  // a lead byte without its trail byte reads as nothing
    return sample;
  }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Mostly short runs, sometimes long enough to wrap or to need many digits.
  void AddDigits(Sample& sample) {
    const int kind = Uniform(0, 9);
    const int length = kind < 7 ? Uniform(1, 4) : kind < 9 ? Uniform(5, 40) : Uniform(41, 400);
    const bool wide = Uniform(0, 3) == 0;
    for (int i = 0; i < length; ++i) {
      const int digit = Uniform(0, 9);
      const bool this_wide = wide ? Uniform(0, 4) != 0 : Uniform(0, 9) == 0;
      sample.text +=
          this_wide ? kFullWidthDigits[digit] : std::string(1, static_cast<char>('0' + digit));
      sample.ascii += static_cast<char>('0' + digit);
    }
  }

  std::mt19937_64 random_;
};

int32_t ReferenceToInteger(const std::string& ascii) {
  std::size_t i = 0;
  while (i < ascii.size() && std::isspace(static_cast<unsigned char>(ascii[i])))
    ++i;  // the C locale's
  const bool negative = i < ascii.size() && ascii[i] == '-';
  if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-')) ++i;
  std::size_t end = i;
  while (end < ascii.size() && std::isdigit(static_cast<unsigned char>(ascii[end]))) ++end;
  std::string digits = ascii.substr(i, end - i);
  if (digits.size() > 32) digits.erase(0, digits.size() - 32);
  // digits = high * 10^19 + low, each part small enough for strtoull.
  const std::size_t split = digits.size() > 19 ? digits.size() - 19 : 0;
  const uint64_t high = split > 0 ? std::strtoull(digits.substr(0, split).c_str(), nullptr, 10) : 0;
  const uint64_t low = std::strtoull(digits.substr(split).c_str(), nullptr, 10);
  constexpr uint64_t kTenToNineteenLow32 = 10'000'000'000'000'000'000u % (uint64_t{1} << 32);
  uint32_t value = static_cast<uint32_t>((high % (uint64_t{1} << 32)) * kTenToNineteenLow32 +
                                         low % (uint64_t{1} << 32));
  if (negative) value = ~value + 1;
  return std::bit_cast<int32_t>(value);
}

double ReferenceToNumber(std::string ascii) {
  for (char& c : ascii) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  return std::strtod(ascii.c_str(), nullptr);  // the test runs in the C locale
}

std::vector<Sample> MakeSamples(uint64_t seed) {
  SampleMaker maker(seed);
  std::vector<Sample> samples;
  const long count = SweepSize(300'000);
  for (long i = 0; i < count; ++i) samples.push_back(maker.Make());
  return samples;
}

TEST(ReadingDifferentialTest, ToIntegerAgreesWithReference) {
  int mismatches = 0;
  for (const Sample& sample : MakeSamples(SweepSeed() + 10)) {
    const int32_t expected = ReferenceToInteger(sample.ascii);
    const int32_t actual = ToInteger(sample.text);
    if (actual == expected) continue;
    if (++mismatches <= 10) {
      ADD_FAILURE() << "text " << Quoted(sample.text) << " (ASCII " << Quoted(sample.ascii)
                    << "): ToInteger gives " << actual << ", the reference " << expected << "; "
                    << SeedNote();
    }
  }
  EXPECT_EQ(mismatches, 0) << SeedNote();
}

TEST(ReadingDifferentialTest, ToNumberAgreesWithReference) {
  int mismatches = 0;
  for (const Sample& sample : MakeSamples(SweepSeed() + 11)) {
    const double expected = ReferenceToNumber(sample.ascii);
    const double actual = ToNumber(sample.text);
    if (std::bit_cast<uint64_t>(actual) == std::bit_cast<uint64_t>(expected)) continue;
    if (++mismatches <= 10) {
      ADD_FAILURE() << "text " << Quoted(sample.text) << " (ASCII " << Quoted(sample.ascii)
                    << "): ToNumber gives " << actual << ", the reference " << expected << "; "
                    << SeedNote();
    }
  }
  EXPECT_EQ(mismatches, 0) << SeedNote();
}

TEST(ReadingDifferentialTest, ToHalfWidthGivesTheAsciiReading) {
  int mismatches = 0;
  for (const Sample& sample : MakeSamples(SweepSeed() + 12)) {
    const std::string actual = testing::Plain(ToHalfWidth(sample.text));
    if (actual == sample.ascii) continue;
    if (++mismatches <= 10) {
      ADD_FAILURE() << "text " << Quoted(sample.text) << ": ToHalfWidth gives " << Quoted(actual)
                    << ", expected " << Quoted(sample.ascii) << "; " << SeedNote();
    }
  }
  EXPECT_EQ(mismatches, 0) << SeedNote();
}

}  // namespace
}  // namespace quorvix::text
