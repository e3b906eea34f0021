// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/key_catalogue.h"

#include "core/base_switch.h"
#include "core/keypad_entry.h"
#include "core/pending_operation.h"

namespace quorvix::core {

// Hands a key to the procedure for its role, passing only the row field that role uses. It does
// not look at the disabled state; Click does that first.
void RunKey(Form& form, const KeyRow& key) {
  switch (key.role) {
    case KeyRole::kCharacter:
      CharacterKey(form, key.character);
      return;
    case KeyRole::kDecimalPoint:
      DecimalPoint(form);
      return;
    case KeyRole::kBackspace:
      Backspace(form);
      return;
    case KeyRole::kOperator:
      OperatorKey(form, key.operation);
      return;
    case KeyRole::kClear:
      Clear(form);
      return;
    case KeyRole::kEquals:
      Equals(form);
      return;
    case KeyRole::kBase:
      SwitchBase(form, key.base);
      return;
    case KeyRole::kPage:
      // The row holds the target page, not a toggle: 按钮20 on page 0 carries 1, 按钮22 on page 1
      // carries 0.
      form.SetCurrentPage(key.shows_page);
      return;
  }
}

void Click(Form& form, const KeyRow& key) {
  // The current base's own key is the disabled one, so clicking it again never reaches SwitchBase.
  if (!form.Disabled(key.control)) RunKey(form, key);
}

}  // namespace quorvix::core
