// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tick of 时钟1: asks the key state for each row of the polling table, in
// order, and runs the row's key procedure directly when the answer is non-zero.
#pragma once

#include "core/form.h"
#include "ui/tables/key_state.h"

namespace quorvix::ui {

void PollKeyboard(core::Form& form, KeyState& keys);

}  // namespace quorvix::ui
