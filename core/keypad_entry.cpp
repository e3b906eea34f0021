// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keypad_entry.h"

#include "core/base_digits.h"
#include "core/base_switch.h"
#include "core/control.h"
#include "text/text.h"

namespace quorvix::core {

void CharacterKey(Form& form, char c) {
  // The pause comes first: the display is read as it stands after it.
  form.Delay(100);
  const text::Text typed = WithCharacter(form.Text(Control::编辑框1), c);
  if (FitsTheWord(CurrentBase(form).value_or(Base::kDecimal), typed)) {
    form.SetText(Control::编辑框1, typed);
  }
}

void DecimalPoint(Form& form) {
  const text::Text display = form.Text(Control::编辑框1);
  if (text::FindText(display, ".") == -1) form.SetText(Control::编辑框1, WithPoint(display));
}

void Backspace(Form& form) {
  // The window stays alive during the wait; clicks and keys that arrive
  // meanwhile run after the cut, in the order they came.
  form.DelayWithEvents(100);
  const text::Text display = form.Text(Control::编辑框1);
  form.SetText(Control::编辑框1, text::LeftText(display, text::TextLength(display) - 1));
}

text::Text WithCharacter(std::string_view display, char c) {
  const std::string_view character(&c, 1);
  if (text::CompareTexts(display, "0") == 0) return text::Text(character);
  return text::JoinTexts({display, character});
}

text::Text WithPoint(std::string_view display) {
  if (text::FindText(display, ".") != -1) return text::Text(display);
  return text::JoinTexts({display, "."});
}

}  // namespace quorvix::core
