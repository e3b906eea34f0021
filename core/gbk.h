// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// GBK bytes of the texts the core writes.
#pragma once

#include <string_view>

namespace quorvix::core {

inline constexpr std::string_view kTimesSign = "\xA1\xC1";   // ×
inline constexpr std::string_view kDivideSign = "\xA1\xC2";  // ÷
// The captions of a refused base switch or paste, each saying why.
inline constexpr std::string_view kPointPresent =
    "\xB4\xE6\xD4\xDA\xD0\xA1\xCA\xFD\xB5\xE3";  // 存在小数点
inline constexpr std::string_view kOutOfRange = "\xB3\xAC\xB3\xF6\xB7\xB6\xCE\xA7";  // 超出范围
inline constexpr std::string_view kNotWholeNumber = "\xB2\xBB\xCA\xC7\xD5\xFB\xCA\xFD";  // 不是整数
inline constexpr std::string_view kNotANumberOfTheBase =
    "\xB2\xBB\xCA\xC7\xB1\xBE\xBD\xF8\xD6\xC6\xB5\xC4\xCA\xFD";  // 不是本进制的数
inline constexpr std::string_view kPasteTooLong =
    "\xD5\xB3\xCC\xF9\xC4\xDA\xC8\xDD\xB9\xFD\xB3\xA4";  // 粘贴内容过长
inline constexpr std::string_view kWindowCaption = "Quorvix";

}  // namespace quorvix::core
