// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tables/keyboard_polling.h"

#include "core/key_catalogue.h"

namespace quorvix::ui {

void PollKeyboard(core::Form& form, KeyState& keys) {
  // Whether a key is disabled is asked when its row comes: a key run before
  // it may have changed the base.
  for (const core::KeyRow* key : core::kPolledKeys) {
    if (keys.GetAsyncKeyState(key->virtual_key) != 0) core::Click(form, *key);
  }
}

}  // namespace quorvix::ui
