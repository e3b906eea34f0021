// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four base keys: convert the display into the chosen base, record the base
// in 编辑框3 and in the one disabled base key, and enable the keys of the base.
#pragma once

#include "core/base.h"
#include "core/control.h"
#include "core/form.h"

namespace quorvix::core {

// A display holding "." is refused with "存在小数点" in the caption.
void SwitchBase(Form& form, Base base);

// The base key of a base (二进制, 八进制, 十进制, 十六进制).
Control BaseKey(Base base);

// Whether the base disables the key (数字2..数字9, 字母A..字母F, 小数点, and the
// base keys themselves). Keys the base never touches (数字0, 数字1) give false.
bool DisabledIn(Base base, Control key);

}  // namespace quorvix::core
