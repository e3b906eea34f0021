// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pending_operation.h"

#include <array>
#include <optional>

#include "core/base_digits.h"
#include "core/base_switch.h"
#include "core/control.h"
#include "core/gbk.h"
#include "text/text.h"

namespace quorvix::core {
namespace {

constexpr std::array<std::string_view, 4> kSigns = {"+", "-", kTimesSign, kDivideSign};

// Equals takes the base of the first disabled base key in this order.
constexpr std::array<Base, 4> kBaseKeyOrder = {Base::kDecimal, Base::kBinary, Base::kHexadecimal,
                                               Base::kOctal};

std::optional<Base> CurrentBase(const Form& form) {
  for (Base base : kBaseKeyOrder) {
    if (form.Disabled(BaseKey(base))) return base;
  }
  return std::nullopt;
}

double Apply(Operation operation, double a, double b) {
  switch (operation) {
    case Operation::kAdd:
      return a + b;
    case Operation::kSubtract:
      return a - b;
    case Operation::kMultiply:
      return a * b;
    case Operation::kDivide:
      // Exceptions are masked: a zero divisor gives an infinity or NaN.
      return a / b;
  }
  return 0;
}

// An operand of equals: in base 10 the number the display shows (fraction,
// magnitude and exponent included); in the other bases the whole number the
// radix routines read, 32 bits wide.
double ReadOperand(Base base, std::string_view operand) {
  return base == Base::kDecimal ? text::ToNumber(operand) : ReadDigits(base, operand);
}

}  // namespace

void OperatorKey(Form& form, Operation operation) {
  const auto code = static_cast<int32_t>(operation);
  form.SetText(Control::编辑框2, form.Text(Control::编辑框1));
  form.SetText(Control::编辑框4, kSigns[static_cast<std::size_t>(code)]);
  form.SetSelectedIndex(code);
  form.SetText(Control::编辑框1, "0");
}

void Clear(Form& form) {
  form.SetText(Control::编辑框1, "0");
  form.SetText(Control::编辑框2, "");
  form.SetSelectedIndex(-1);
}

void Equals(Form& form) {
  const std::optional<Base> base = CurrentBase(form);
  if (!base) return;
  const int32_t code = form.SelectedIndex();
  if (code < 0 || code >= static_cast<int32_t>(kSigns.size())) return;  // nothing pending
  const double a = ReadOperand(*base, form.Text(Control::编辑框2));
  const double b = ReadOperand(*base, form.Text(Control::编辑框1));
  const double result = Apply(static_cast<Operation>(code), a, b);
  // Base 10 keeps the fraction; the other bases write the result truncated.
  form.SetText(Control::编辑框1, *base == Base::kDecimal
                                     ? text::ToText(result)
                                     : WriteDigits(*base, text::Truncate(result)));
}

}  // namespace quorvix::core
