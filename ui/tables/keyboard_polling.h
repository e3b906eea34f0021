// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tick of 时钟1: asks the key state once for each row of the polling
// table, in order, then runs the procedures of the keys that answered non-zero:
// first the keys held down from earlier ticks, in polling order, then every
// press made since the previous tick, in the order of the presses. A key whose
// button is disabled runs nothing, as a click on it does nothing.
#pragma once

#include "core/form.h"
#include "ui/tables/key_state.h"

namespace quorvix::ui {

void PollKeyboard(core::Form& form, KeyState& keys);

}  // namespace quorvix::ui
