// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/base_switch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base_digits.h"
#include "core/gbk.h"
#include "core/pending_operation.h"
#include "text/text.h"

namespace quorvix::core {
namespace {

// One row per base: its key, its text in 编辑框3, which key groups it
// disables, and the old bases its key tests for, in order.
struct BaseRow {
  Base base;
  Control key;
  std::string_view text;
  bool digits_2_to_7_disabled;
  bool digits_8_9_disabled;
  bool letters_disabled;
  bool point_disabled;
  std::array<Base, 3> tests;
};

// clang-format off
constexpr std::array<BaseRow, 4> kBaseRows = {{
    // base, key, text of 编辑框3; disabled: 数字2-7, 数字8-9, 字母A-F, 小数点; old bases tested
    {Base::kBinary,      Control::二进制,   "2",  true,  true,  true,  true,
     {Base::kDecimal, Base::kHexadecimal, Base::kOctal}},
    {Base::kOctal,       Control::八进制,   "8",  false, true,  true,  true,
     {Base::kDecimal, Base::kHexadecimal, Base::kBinary}},
    {Base::kDecimal,     Control::十进制,   "10", false, false, true,  false,
     {Base::kHexadecimal, Base::kBinary, Base::kOctal}},
    {Base::kHexadecimal, Control::十六进制, "16", false, false, false, true,
     {Base::kDecimal, Base::kBinary, Base::kOctal}},
}};
// clang-format on

// Equals and entry take the base of the first disabled base key in this order.
constexpr std::array kBaseKeyOrder = {Base::kDecimal, Base::kBinary, Base::kHexadecimal,
                                      Base::kOctal};

constexpr std::array kDigits2To7 = {Control::数字2, Control::数字3, Control::数字4,
                                    Control::数字5, Control::数字6, Control::数字7};
constexpr std::array kDigits8And9 = {Control::数字8, Control::数字9};
constexpr std::array kLetters = {Control::字母A, Control::字母B, Control::字母C,
                                 Control::字母D, Control::字母E, Control::字母F};

// The keys whose state follows the base, besides the base keys.
constexpr std::array kBaseDependentKeys = {
    Control::数字2, Control::数字3, Control::数字4, Control::数字5, Control::数字6,
    Control::数字7, Control::数字8, Control::数字9, Control::字母A, Control::字母B,
    Control::字母C, Control::字母D, Control::字母E, Control::字母F, Control::小数点,
};

const BaseRow& RowOf(Base base) {
  return *std::find_if(kBaseRows.begin(), kBaseRows.end(),
                       [base](const BaseRow& row) { return row.base == base; });
}

template <std::size_t N>
bool Contains(const std::array<Control, N>& keys, Control key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A text converted for a switch: the text in the new base, or the caption
// that says why it is not converted.
struct Conversion {
  text::Text digits;
  std::string_view refused;  // empty: converted
};

bool IsWhole(double number) { return std::isfinite(number) && std::trunc(number) == number; }

// The display's rule, which a pending first operand follows too. "0" stays
// "0", the empty text is read as 0 but written by the radix routines (empty
// in bases 2, 8 and 16). Bases 2, 8 and 16 are read by their routines; base 10
// only as a whole number written in digits inside the word.
Conversion Convert(Base from, Base to, std::string_view digits) {
  if (text::CompareTexts(digits, "0") == 0) return {"0", {}};
  if (text::FindText(digits, ".") != -1) return {{}, kPointPresent};
  if (digits.empty()) return {to == Base::kDecimal ? "0" : "", {}};
  if (from != Base::kDecimal) return {WriteDigits(to, ReadDigits(from, digits)), {}};
  if (const std::optional<int64_t> value = PlainValue(Base::kDecimal, digits)) {
    if (!InTheWord(*value)) return {{}, kOutOfRange};
    return {WriteDigits(to, *value), {}};
  }
  // An exponent form, or a sign left alone by backspace: a whole number past
  // the word is out of range (1e+013), anything else no whole number (1e-005).
  const double number = text::ToNumber(digits);
  const bool out_of_range = IsWhole(number) && (number < static_cast<double>(kWordMin) ||
                                                number > static_cast<double>(kWordMax));
  return {{}, out_of_range ? kOutOfRange : kNotWholeNumber};
}

// Steps 3 on of a switch whose old base matched: the upper line and the
// display are converted, or the switch is refused with the reason in the
// caption, and both forms of the base are set.
void Switch(Form& form, const BaseRow& to, Base from, const text::Text& display) {
  const Conversion shown = Convert(from, to.base, display);
  const Conversion upper = OperationPending(form)
                               ? Convert(from, to.base, form.Text(Control::编辑框2))
                               : Conversion{display, {}};
  for (const Conversion* conversion : {&shown, &upper}) {
    if (!conversion->refused.empty()) {
      form.SetCaption(conversion->refused);
      return;
    }
  }
  form.SetText(Control::编辑框2, upper.digits);
  form.SetText(Control::编辑框1, shown.digits);
  for (const BaseRow& row : kBaseRows) form.SetDisabled(row.key, row.base == to.base);
  form.SetText(Control::编辑框3, to.text);
  for (Control key : kBaseDependentKeys) form.SetDisabled(key, DisabledIn(to.base, key));
  form.SetCaption(kWindowCaption);
}

}  // namespace

void SwitchBase(Form& form, Base base) {
  const text::Text display = form.Text(Control::编辑框1);
  if (text::FindText(display, ".") != -1) {
    form.SetCaption(kPointPresent);
    return;
  }
  const BaseRow& to = RowOf(base);
  const text::Text stored = form.Text(Control::编辑框3);
  for (Base from : to.tests) {
    if (text::CompareTexts(stored, RowOf(from).text) == 0) {
      Switch(form, to, from, display);
      return;  // 编辑框3 now names the new base, which no later test names
    }
  }
}

std::optional<Base> CurrentBase(const Form& form) {
  for (Base base : kBaseKeyOrder) {
    if (form.Disabled(BaseKey(base))) return base;
  }
  return std::nullopt;
}

Control BaseKey(Base base) { return RowOf(base).key; }

bool DisabledIn(Base base, Control key) {
  const BaseRow& row = RowOf(base);
  if (Contains(kDigits2To7, key)) return row.digits_2_to_7_disabled;
  if (Contains(kDigits8And9, key)) return row.digits_8_9_disabled;
  if (Contains(kLetters, key)) return row.letters_disabled;
  if (key == Control::小数点) return row.point_disabled;
  for (const BaseRow& other : kBaseRows) {
    if (other.key == key) return other.base == base;
  }
  return false;
}

}  // namespace quorvix::core
