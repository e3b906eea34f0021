// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "text/seventeen_digits.h"
#include "text/text.h"

namespace quorvix::text {
namespace {

constexpr int kSignificantDigits = 13;

template <class Integer>
Text IntegerText(Integer value) {
  std::array<char, 24> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return Text(buffer.data(), result.ptr);
}

// The fixed texts of infinities and not-a-numbers. The invalid-operation
// default (sign set, quiet bit set, the rest zero) is the one "-1.#IND".
const char* SpecialText(uint64_t bits) {
  constexpr uint64_t kFraction = (uint64_t{1} << 52) - 1;
  constexpr uint64_t kQuietBit = uint64_t{1} << 51;
  constexpr uint64_t kDefaultNan = 0xFFF8000000000000;
  const bool negative = (bits >> 63) != 0;
  const uint64_t fraction = bits & kFraction;
  if (fraction == 0) return negative ? "-1.#INF" : "1.#INF";
  if (bits == kDefaultNan) return "-1.#IND";
  if ((fraction & kQuietBit) != 0) return negative ? "-1.#QNAN" : "1.#QNAN";
  return negative ? "-1.#SNAN" : "1.#SNAN";
}

// The 13 significant digits of a positive finite magnitude and the power of
// ten of the first: the 17-digit decimal rounded half-up to 13 digits, with
// carry.
struct Digits {
  std::array<char, kSignificantDigits> digit;
  int exponent;
};

Digits SignificantDigits(double magnitude) {
  const internal::SeventeenDigitDecimal decimal = internal::SeventeenDigits(magnitude);
  constexpr uint64_t kTenTo13 = 10'000'000'000'000;
  uint64_t thirteen = (decimal.digits / 1000 + 5) / 10;  // the first 14 digits, half-up
  Digits result{{}, decimal.exponent};
  if (thirteen == kTenTo13) {  // 9.999999999999|5 became 10.00000000000
    thirteen /= 10;
    ++result.exponent;
  }
  std::to_chars(result.digit.data(), result.digit.data() + result.digit.size(), thirteen);
  return result;
}

}  // namespace

Text ToText(int32_t value) { return IntegerText(value); }
Text ToText(int64_t value) { return IntegerText(value); }
Text ToText(std::string_view text) { return Text(text); }

Text ToText(double value) {
  if (value == 0.0) return Text("0");
  const auto bits = std::bit_cast<uint64_t>(value);
  if (!std::isfinite(value)) return Text(SpecialText(bits));

  const Digits digits = SignificantDigits(std::fabs(value));
  int count = kSignificantDigits;  // the digits that remain once trailing zeros go
  while (count > 1 && digits.digit[count - 1] == '0') --count;
  const int exponent = digits.exponent;

  std::array<char, 32> out;
  char* p = out.data();
  if ((bits >> 63) != 0) *p++ = '-';
  if (exponent < -4 || exponent >= kSignificantDigits) {
    *p++ = digits.digit[0];
    if (count > 1) {
      *p++ = '.';
      p = std::copy(digits.digit.begin() + 1, digits.digit.begin() + count, p);
    }
    *p++ = 'e';
    *p++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    *p++ = static_cast<char>('0' + magnitude / 100);
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
  } else if (exponent >= 0) {
    const int whole = exponent + 1;  // digits before the point, all of them written
    p = std::copy(digits.digit.begin(), digits.digit.begin() + whole, p);
    if (count > whole) {
      *p++ = '.';
      p = std::copy(digits.digit.begin() + whole, digits.digit.begin() + count, p);
    }
  } else {
    *p++ = '0';
    *p++ = '.';
    for (int zeros = -exponent - 1; zeros > 0; --zeros) *p++ = '0';
    p = std::copy(digits.digit.begin(), digits.digit.begin() + count, p);
  }
  return Text(out.data(), p);
}

}  // namespace quorvix::text
