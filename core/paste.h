// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A paste: a number from the clipboard entered as if its keys were typed, all
// of them as one input, at once (no pause per digit). It does not read the
// clipboard; the window hands over its text.
#pragma once

#include <string_view>

#include "core/form.h"

namespace quorvix::core {

// The clipboard's text (UTF-8) is stripped of surrounding spaces, of an
// optional 0b, 0o or 0x matching the current base and of digit-group
// separators (spaces, no-break and thin spaces, "_", and "," outside base 10,
// where "," is the point); what is left is typed on the display by the keys'
// rules, and the caption reads "Quorvix". It is refused, changing nothing but
// the caption, when it is longer than 64 characters ("粘贴内容过长"), when
// any character is no digit, letter or point key enabled now, or it holds
// two points or nothing ("不是本进制的数"), or when a digit would take the
// display past 32 bits in base 2, 8 or 16 ("超出范围").
void Paste(Form& form, std::string_view clipboard);

}  // namespace quorvix::core
