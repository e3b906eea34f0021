// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tables/keyboard_polling.h"

#include "core/key_catalogue.h"

namespace quorvix::ui {

void PollKeyboard(core::Form& form, KeyState& keys) {
  // Every row is asked once per tick, also after an earlier row has fired, and
  // the order decides the order of keys reported together (keypad 5 and 3 give
  // "35"). The procedures are called directly, so a disabled key still runs.
  for (const core::KeyRow* key : core::kPolledKeys) {
    if (keys.GetAsyncKeyState(key->virtual_key) != 0) core::RunKey(form, *key);
  }
}

}  // namespace quorvix::ui
