// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/base_digits.h"

#include "core/radix.h"

namespace quorvix::core {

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
  switch (base) {
    case Base::kBinary:
      return DecimalToBinary(text::Low32(value));
    case Base::kOctal:
      return DecimalToOctal(value);
    case Base::kDecimal:
      return text::ToText(value);
    case Base::kHexadecimal:
      return DecimalToHex(value);
  }
  return {};
}

}  // namespace quorvix::core
