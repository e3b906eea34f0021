// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The eighteen keys that edit the display 编辑框1 directly.
#pragma once

#include "core/form.h"

namespace quorvix::core {

// Pauses 100 ms without events, then replaces the display "0" by c or appends c.
void CharacterKey(Form& form, char c);
// Appends "." unless the display already holds one; no pause.
void DecimalPoint(Form& form);
// Waits 100 ms keeping the window alive, then cuts the last byte of the
// display; never writes "0".
void Backspace(Form& form);

}  // namespace quorvix::core
