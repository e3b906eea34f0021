// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole numbers read from and written to the display in each of the four
// bases: base 10 by the text conversions, bases 2, 8 and 16 by the radix
// routines. Base switching reads and writes with them; equals reads bases 2,
// 8 and 16 and writes all four.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base.h"
#include "text/text.h"

namespace quorvix::core {

// The text read as a signed 32-bit value in the base; nothing is rejected
// (base 10 reads the leading integer, the others count every character).
int32_t ReadDigits(Base base, std::string_view digits);

// The value written in the base. Base 2 receives the low 32 bits, bases 8
// and 16 all 64; 0 gives "0" in base 10 and the empty text in the others.
text::Text WriteDigits(Base base, int64_t value);

}  // namespace quorvix::core
