// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pending operations, by the code 组合框1 stores for them.
#pragma once

#include <cstdint>

namespace quorvix::core {

enum class Operation : int32_t { kAdd = 0, kSubtract = 1, kMultiply = 2, kDivide = 3 };

}  // namespace quorvix::core
