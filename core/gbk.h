// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// GBK bytes of the texts the core writes.
#pragma once

#include <string_view>

namespace quorvix::core {

inline constexpr std::string_view kTimesSign = "\xA1\xC1";   // ×
inline constexpr std::string_view kDivideSign = "\xA1\xC2";  // ÷
inline constexpr std::string_view kPointPresent =
    "\xB4\xE6\xD4\xDA\xD0\xA1\xCA\xFD\xB5\xE3";  // 存在小数点
inline constexpr std::string_view kWindowCaption = "Quorvix";

}  // namespace quorvix::core
