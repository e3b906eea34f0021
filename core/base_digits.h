// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole numbers read from and written to the display in each of the four
// bases: base 10 by the text conversions, bases 2, 8 and 16 by the radix
// routines, on one 32-bit word. Base switching, equals and entry (FitsTheWord)
// use them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/base.h"
#include "text/text.h"

namespace quorvix::core {

// The values a base-10 display may have to be converted to bases 2, 8 and 16:
// the signed and the unsigned 32-bit ranges together, -2^31 to 2^32 - 1.
inline constexpr int64_t kWordMin = -(int64_t{1} << 31);
inline constexpr int64_t kWordMax = (int64_t{1} << 32) - 1;
constexpr bool InTheWord(int64_t value) { return value >= kWordMin && value <= kWordMax; }

// The text read as a signed 32-bit value in the base; nothing is rejected
// (base 10 reads the leading integer, the others count every character).
int32_t ReadDigits(Base base, std::string_view digits);

// The value written in the base for the display: 0 gives "0" in every base
// (the radix routines give the empty text for it), and bases 2, 8 and 16
// write the low 32 bits, a negative value as its two's complement.
text::Text WriteDigits(Base base, int64_t value);

// The exact value of a text made of nothing but the base's digits (upper-case
// letters in base 16; in base 10 after an optional "-"), leading zeros
// allowed. A magnitude beyond 2^32 reads as 2^32, with its sign, so that it
// stays outside the word however long the text. Any other text, the empty one
// included, gives nullopt.
std::optional<int64_t> PlainValue(Base base, std::string_view text);

// Whether the display may hold the text in the base: in bases 2, 8 and 16 a
// text of the base's digits is at most 2^32 - 1; any other text, and every
// text in base 10, may stand.
bool FitsTheWord(Base base, std::string_view display);

}  // namespace quorvix::core
