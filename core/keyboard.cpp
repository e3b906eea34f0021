// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keyboard.h"

#include "core/key_catalogue.h"

namespace quorvix::core {

void PressKey(Form& form, int32_t virtual_key) {
  if (const KeyRow* key = FindPolledKey(virtual_key)) Click(form, *key);
}

void PollKeyboard(Form& form, Keyboard& keyboard) {
  // Whether a key is disabled is asked when its row comes: a key run before
  // it may have changed the base.
  for (const KeyRow* key : kPolledKeys) {
    if (keyboard.GetAsyncKeyState(key->virtual_key) != 0) Click(form, *key);
  }
}

}  // namespace quorvix::core
