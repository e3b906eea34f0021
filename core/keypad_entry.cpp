// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keypad_entry.h"

#include "core/control.h"
#include "text/text.h"

namespace quorvix::core {

void CharacterKey(Form& form, char c) {
  // The pause comes first: the display is read as it stands after it.
  form.Delay(100);
  const text::Text display = form.Text(Control::编辑框1);
  const std::string_view character(&c, 1);
  if (text::CompareTexts(display, "0") == 0) {
    form.SetText(Control::编辑框1, character);
  } else {
    form.SetText(Control::编辑框1, text::JoinTexts({display, character}));
  }
}

void DecimalPoint(Form& form) {
  const text::Text display = form.Text(Control::编辑框1);
  if (text::FindText(display, ".") == -1) {
    form.SetText(Control::编辑框1, text::JoinTexts({display, "."}));
  }
}

void Backspace(Form& form) {
  // The window stays alive during the wait; clicks and keys that arrive
  // meanwhile run after the cut, in the order they came.
  form.DelayWithEvents(100);
  const text::Text display = form.Text(Control::编辑框1);
  form.SetText(Control::编辑框1, text::LeftText(display, text::TextLength(display) - 1));
}

}  // namespace quorvix::core
