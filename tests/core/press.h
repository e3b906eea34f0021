// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Key sequences as data: each key is clicked as the window delivers a click,
// so a disabled key delivers nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "core/control.h"
#include "core/form.h"

namespace quorvix::testing {

// Clicks the keys in order; each click runs to its end before the next.
void Press(core::Form& form, std::span<const core::Control> keys);
void Press(core::Form& form, std::initializer_list<core::Control> keys);

// The keys of a sequence written with their signs: "0" to "9", "A" to "F",
// ".", "+", "-", "*" (乘号), "/" (除号), "=", "<" (退格), "!" (清空), and the
// base keys "b" (二进制), "o" (八进制), "d" (十进制), "h" (十六进制). Spaces
// are skipped. An unknown sign fails the test.
std::vector<core::Control> Keys(std::string_view signs);
void Press(core::Form& form, std::string_view signs);

}  // namespace quorvix::testing
