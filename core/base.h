// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four number bases of the calculator.
#pragma once

#include <cstdint>

namespace quorvix::core {

enum class Base : int32_t { kBinary = 2, kOctal = 8, kDecimal = 10, kHexadecimal = 16 };

}  // namespace quorvix::core
