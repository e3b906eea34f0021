// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tick of 时钟1: asks the key state for each row of the polling table, in
// order, and runs the key of each row that answers non-zero before it asks the
// next. A key whose button is disabled runs nothing, as a click on it does
// nothing. The tick runs keys held down; a press runs its key at once, as a
// click on it (ui::PressBinding), without waiting for a tick.
#pragma once

#include "core/form.h"
#include "ui/tables/key_state.h"

namespace quorvix::ui {

void PollKeyboard(core::Form& form, KeyState& keys);

}  // namespace quorvix::ui
