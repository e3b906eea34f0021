// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules that hold after every event, whatever the user did before.
#pragma once

#include <string>
#include <string_view>

#include "core/base.h"
#include "tests/support/form_snapshot.h"

namespace quorvix::testing {

// Every character that can reach the display: the keys (digits, A to F, the
// point), the radix routines (digits and A to F; a negative value is written
// in two's complement) and the number-to-text conversion ("-", ".", "e+013",
// "1.#INF", "-1.#IND", "1.#QNAN", "1.#SNAN").
inline constexpr std::string_view kDisplayCharacters = "0123456789ABCDEF.-+e#INQS";

// Describes each rule the state breaks; empty when it breaks none.
//  - CurrentPage is 0 or 1 and SelectedIndex -1 to 3;
//  - the caption is "Quorvix" or the reason of a refused switch ("存在小数点",
//    "超出范围", "不是整数"), the sign one of "", "+", "-", "×", "÷";
//  - the display and the first operand hold display characters only, with at
//    most one ".";
//  - in bases 2, 8 and 16 a display of the base's digits is at most 2^32 - 1;
//  - exactly one base key is disabled and every control's Disabled is what
//    the key table of that base says;
//  - unless base_text_typed, 编辑框3 holds the text of that base. Typing into
//    编辑框3 changes that text alone, so only this last rule depends on it.
std::string BrokenInvariants(const FormSnapshot& state, bool base_text_typed);

// Whether a text of nothing but the base's digits passes 2^32 - 1 in base 2,
// 8 or 16, the word that a digit key stops at; any other text is within it.
bool OutsideTheWord(core::Base base, std::string_view digits);

}  // namespace quorvix::testing
