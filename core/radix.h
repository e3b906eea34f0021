// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole numbers to and from their digit texts in bases 2, 8 and 16. The value
// 0 gives the empty text. The text-to-value side validates nothing: every
// character counts by a fixed rule, and results wrap to 32 bits.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/text.h"

namespace quorvix::core {

// A negative value gives the digits of its two's complement: of value + 2^32
// when value >= -2^31, otherwise of value + 2^64 (so -1 is FFFFFFFF in base 16).
text::Text DecimalToBinary(int32_t value);
text::Text DecimalToOctal(int64_t value);
text::Text DecimalToHex(int64_t value);
// A minus sign is no digit: it counts like any other foreign character.
int32_t BinaryToDecimal(std::string_view digits);
int32_t OctalToDecimal(std::string_view digits);
int32_t HexToDecimal(std::string_view digits);
// The text from its first non-"0" character on; all zeros give the empty text.
text::Text StripLeadingZeros(std::string_view digits);

}  // namespace quorvix::core
