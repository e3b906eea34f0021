// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/base_digits.h"

#include <algorithm>

#include "core/radix.h"

namespace quorvix::core {
namespace {

// Converts between display text and integers, bases 2, 8 and 16 going through the radix routines.
// ReadDigits takes whatever it is given, while PlainValue checks each character and caps the
// magnitude at this constant. The cap is one more than kWordMax, so FitsTheWord needs only a
// comparison.
constexpr int64_t kBeyondTheWord = int64_t{1} << 32;

// The value of a digit character in the base; -1 for any other character.
int DigitValue(Base base, char c) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < static_cast<int>(base) ? value : -1;
}

}  // namespace

int32_t ReadDigits(Base base, std::string_view digits) {
  switch (base) {
    case Base::kBinary:
      return BinaryToDecimal(digits);
    case Base::kOctal:
      return OctalToDecimal(digits);
    case Base::kDecimal:
      return text::ToInteger(digits);
    case Base::kHexadecimal:
      return HexToDecimal(digits);
  }
  return 0;
}

text::Text WriteDigits(Base base, int64_t value) {
  if (base == Base::kDecimal) return text::ToText(value);
  const int32_t word = text::Low32(value);
  // Tested after the cut to 32 bits, so 2^32, whose low word is 0, also gives "0".
  if (word == 0) return "0";
  switch (base) {
    case Base::kBinary:
      return DecimalToBinary(word);
    case Base::kOctal:
      return DecimalToOctal(word);
    case Base::kHexadecimal:
      return DecimalToHex(word);
    case Base::kDecimal:
      break;
  }
  return {};
}

std::optional<int64_t> PlainValue(Base base, std::string_view text) {
  const bool negative = base == Base::kDecimal && text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Capped after each digit, so the next product is at most 2^32 * 16 + 15 and cannot overflow.
  int64_t magnitude = 0;
  for (const char c : text) {
    const int digit = DigitValue(base, c);
    if (digit < 0) return std::nullopt;
    // Past 2^32 the exact value no longer matters: it only has to stay out.
    magnitude = std::min(magnitude * static_cast<int>(base) + digit, kBeyondTheWord);
  }
  return negative ? -magnitude : magnitude;
}

bool FitsTheWord(Base base, std::string_view display) {
  if (base == Base::kDecimal) return true;
  const std::optional<int64_t> value = PlainValue(base, display);
  // In base 16, eight F's equal kWordMax and fit; nine are capped at 2^32 and do not.
  return !value || *value <= kWordMax;
}

}  // namespace quorvix::core
