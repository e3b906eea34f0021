// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/seventeen_digits.h"

#include <array>
#include <charconv>

namespace quorvix::text::internal {

// std::to_chars writes the correctly rounded digits (ties to even). Measured
// against snprintf("%.13g") in bench/text_bench.cpp, ToText on top of it is
// still well over twice as fast, so no faster path is kept beside it.
SeventeenDigitDecimal SeventeenDigits(double magnitude) {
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

}  // namespace quorvix::text::internal
