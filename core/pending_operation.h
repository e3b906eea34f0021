// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The operator keys, clear and equals. The pending operation lives in
// 编辑框2 (first operand), 编辑框4 (sign) and 组合框1 (code).
#pragma once

#include "core/form.h"
#include "core/operation.h"

namespace quorvix::core {

// Stores the display as the first operand, shows the sign, stores the code and
// resets the display to "0". Nothing is computed.
void OperatorKey(Form& form, Operation operation);
// Display "0", first operand "", nothing pending; the sign stays.
void Clear(Form& form);
// Computes first operand op display in the current base and writes the result;
// with nothing pending no control changes. Base 10 reads both operands as the
// numbers they show (2.5, 3000000000, 1e-005); the other bases read whole
// numbers with their radix routines and show the low 32 bits of the result,
// 0 as "0". A division by zero shows "1.#INF", "-1.#INF" or "-1.#IND" in every
// base, and a later equals reads those texts as base 10 does.
void Equals(Form& form);

// Whether an operation is pending: 组合框1 selects one of the four.
bool OperationPending(const Form& form);

}  // namespace quorvix::core
