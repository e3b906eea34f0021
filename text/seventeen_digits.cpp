// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/seventeen_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace quorvix::text::internal {
namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr uint64_t kTenTo16 = 10'000'000'000'000'000;
constexpr uint64_t kTenTo17 = 100'000'000'000'000'000;

constexpr std::array<Uint128, 23> kPowersOfTen = [] {
  std::array<Uint128, 23> powers{};
  Uint128 power = 1;
  for (Uint128& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// Any magnitude: std::to_chars writes the correctly rounded 17 digits.
SeventeenDigitDecimal FromCharsOfLibrary(double magnitude) {
  // "d.dddddddddddddddde+XX": the first digit, the point, 16 digits, the exponent.
  std::array<char, 32> buffer;
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                     std::chars_format::scientific, 16);
  buffer[1] = buffer[0];  // the 17 digits side by side, over the point
  SeventeenDigitDecimal decimal{0, 0};
  std::from_chars(buffer.data() + 1, buffer.data() + 18, decimal.digits);
  const char* exponent_sign = buffer.data() + 19;
  std::from_chars(exponent_sign + 1, written.ptr, decimal.exponent);
  if (*exponent_sign == '-') decimal.exponent = -decimal.exponent;
  return decimal;
}

// Rounds quotient + remainder / divisor to an integer, ties to even;
// remainder < divisor.
template <class Unsigned>
uint64_t RoundHalfEven(uint64_t quotient, Unsigned remainder, Unsigned divisor) {
  const Unsigned rest = divisor - remainder;  // compared with remainder, no overflow
  return quotient + ((remainder > rest || (remainder == rest && (quotient & 1) != 0)) ? 1 : 0);
}

}  // namespace

// The value is m * 2^E with a 53-bit m. From 2^-19 up to 2^64, m * 10^k and
// m * 2^E fit in 128 bits, so the 17 digits come out of exact integer
// arithmetic; everything else, and subnormals, goes to the library.
SeventeenDigitDecimal SeventeenDigits(double magnitude) {
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  const int binary_exponent = biased - 1023;  // 2^binary_exponent <= magnitude
  if (biased == 0 || binary_exponent < -19 || binary_exponent > 63)
    return FromCharsOfLibrary(magnitude);
  const uint64_t significand = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int shift = binary_exponent - 52;  // magnitude = significand * 2^shift

  // floor(log10(2^binary_exponent)); the decimal exponent is it or one more.
  int exponent = (binary_exponent * 1233) >> 12;
  uint64_t digits = 0;
  if (shift >= 0) {
    // A whole number below 2^64, at least 2^52: 16 to 20 digits.
    const uint64_t whole = significand << shift;
    if (exponent + 1 <= 19 && whole >= static_cast<uint64_t>(kPowersOfTen[exponent + 1]))
      ++exponent;
    if (exponent <= 16) {
      digits = whole * static_cast<uint64_t>(kPowersOfTen[16 - exponent]);
    } else {
      const auto divisor = static_cast<uint64_t>(kPowersOfTen[exponent - 16]);
      digits = RoundHalfEven(whole / divisor, whole % divisor, divisor);
    }
  } else {
    // magnitude * 10^(16 - exponent) = significand * 10^(16 - exponent) / 2^-shift.
    const int point = -shift;  // 1 to 71 binary places
    Uint128 scaled = significand * kPowersOfTen[16 - exponent];
    if ((scaled >> point) >= kTenTo17) {
      ++exponent;
      scaled = significand * kPowersOfTen[16 - exponent];
    }
    const Uint128 mask = (Uint128{1} << point) - 1;
    digits =
        RoundHalfEven(static_cast<uint64_t>(scaled >> point), scaled & mask, Uint128{1} << point);
  }
  if (digits == kTenTo17) {  // rounding carried into an 18th digit
    digits = kTenTo16;
    ++exponent;
  }
  return {digits, exponent};
}

}  // namespace quorvix::text::internal
