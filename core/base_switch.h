// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four base keys: convert the display into the chosen base, record the base
// in 编辑框3 and in the one disabled base key, and enable the keys of the base.
// A switch converts only what it converts exactly; anything else it refuses,
// changing nothing but the caption, which says why.
#pragma once

#include <optional>

#include "core/base.h"
#include "core/control.h"
#include "core/form.h"

namespace quorvix::core {

// Refused, with the reason in the caption: a display (or, while an operation
// is pending, a first operand) holding "." ("存在小数点"); leaving base 10,
// one that is no whole number written in digits ("不是整数", as 1e-005) or
// lies outside -2^31 to 2^32 - 1 ("超出范围", as 1e+013). A pending first
// operand is converted as the display is; with nothing pending 编辑框2 takes
// the old display.
void SwitchBase(Form& form, Base base);

// The current base as equals and entry read it: the first disabled key of
// 十进制, 二进制, 十六进制, 八进制; nullopt when none is disabled.
std::optional<Base> CurrentBase(const Form& form);

// The base key of a base (二进制, 八进制, 十进制, 十六进制).
Control BaseKey(Base base);

// Whether the base disables the key (数字2..数字9, 字母A..字母F, 小数点, and the
// base keys themselves). Keys the base never touches (数字0, 数字1) give false.
bool DisabledIn(Base base, Control key);

}  // namespace quorvix::core
