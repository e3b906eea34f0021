// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the main window, in the order of the layout table (which is
// also their stacking order among siblings). The main window itself has no name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvix::core {

enum class Control : uint8_t {
  八进制, 编辑框4, 编辑框3, 时钟1, 编辑框2, 编辑框1, 分组框1, 十六进制, 十进制, 二进制,
  字母C, 字母B, 字母A, 字母F, 字母E, 字母D, 组合框1, 按钮22, 按钮21, 按钮20,
  按钮19, 退格, 清空, 等号, 除号, 乘号, 减号, 加号, 小数点, 数字0,
  数字9, 数字8, 数字7, 数字6, 数字5, 数字4, 数字3, 数字2, 数字1, 选择夹1,
};

inline constexpr std::size_t kControlCount = 40;

// The control's name, as UTF-8: its object name and accessible name.
constexpr std::string_view ControlName(Control control) {
  constexpr std::array<std::string_view, kControlCount> kNames = {
      "八进制", "编辑框4", "编辑框3", "时钟1", "编辑框2", "编辑框1", "分组框1", "十六进制",
      "十进制", "二进制", "字母C",  "字母B", "字母A",  "字母F",   "字母E",   "字母D",
      "组合框1", "按钮22", "按钮21", "按钮20", "按钮19", "退格",    "清空",    "等号",
      "除号",   "乘号",   "减号",   "加号",   "小数点", "数字0",   "数字9",   "数字8",
      "数字7",  "数字6",  "数字5",  "数字4",  "数字3",  "数字2",   "数字1",   "选择夹1",
  };
  return kNames[static_cast<std::size_t>(control)];
}

// The digit keys 数字0 to 数字9 by their digit.
constexpr Control DigitKey(int digit) {
  constexpr std::array<Control, 10> kDigits = {
      Control::数字0, Control::数字1, Control::数字2, Control::数字3, Control::数字4,
      Control::数字5, Control::数字6, Control::数字7, Control::数字8, Control::数字9,
  };
  return kDigits[static_cast<std::size_t>(digit)];
}

}  // namespace quorvix::core
