// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pending_operation.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/base_digits.h"
#include "core/base_switch.h"
#include "core/control.h"
#include "core/gbk.h"
#include "text/text.h"

namespace quorvix::core {
namespace {

constexpr std::array<std::string_view, 4> kSigns = {"+", "-", kTimesSign, kDivideSign};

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
// radix routines read, 32 bits wide, except the texts of a division by zero
// (a "#" in them), which read as in base 10: "1.#INF" as 1, "-1.#IND" as -1.
double ReadOperand(Base base, std::string_view operand) {
  if (base == Base::kDecimal || text::FindText(operand, "#") != -1) return text::ToNumber(operand);
  return ReadDigits(base, operand);
}

// The text of a result: base 10 keeps the fraction, and a division by zero
// says so in every base; the other bases write the truncated result's low
// 32 bits.
text::Text ResultText(Base base, double result) {
  if (base == Base::kDecimal || !std::isfinite(result)) return text::ToText(result);
  return WriteDigits(base, text::Truncate(result));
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
  if (!OperationPending(form)) return;
  const auto operation = static_cast<Operation>(form.SelectedIndex());
  const double a = ReadOperand(*base, form.Text(Control::编辑框2));
  const double b = ReadOperand(*base, form.Text(Control::编辑框1));
  form.SetText(Control::编辑框1, ResultText(*base, Apply(operation, a, b)));
}

bool OperationPending(const Form& form) {
  const int32_t code = form.SelectedIndex();
  return code >= 0 && code < static_cast<int32_t>(kSigns.size());
}

}  // namespace quorvix::core
