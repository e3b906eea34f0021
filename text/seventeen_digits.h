// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal to the text library: the decimal of a double rounded to 17
// significant digits, the first step of writing it with 13.
#pragma once

#include <cstdint>

namespace quorvix::text::internal {

// digits * 10^(exponent - 16) is the 17-significant-digit decimal nearest to
// the value (ties to even), with 10^16 <= digits < 10^17.
struct SeventeenDigitDecimal {
  uint64_t digits;
  int exponent;
};

// For a positive finite double.
SeventeenDigitDecimal SeventeenDigits(double magnitude);

}  // namespace quorvix::text::internal
