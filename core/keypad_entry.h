// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eighteen keys that edit the display 编辑框1 directly, and their text
// rules, which a paste follows too.
#pragma once

#include <string_view>

#include "core/base.h"
#include "core/form.h"
#include "text/text.h"

namespace quorvix::core {

// Pauses 100 ms without events, then replaces the display "0" by c or appends
// c. In bases 2, 8 and 16 a digit that would take the display past 2^32 - 1
// does nothing.
void CharacterKey(Form& form, char c);
// Appends "." unless the display already holds one; no pause.
void DecimalPoint(Form& form);
// Waits 100 ms keeping the window alive, then cuts the last byte of the
// display; never writes "0".
void Backspace(Form& form);

// The display after the character c: c replaces "0" and is appended to any
// other text. Whether the base takes it is FitsTheWord's to say.
text::Text WithCharacter(std::string_view display, char c);
// The display after the point: "." appended unless the display holds one.
text::Text WithPoint(std::string_view display);

}  // namespace quorvix::core
