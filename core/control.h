// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the main window, in the order of the layout table (which is
// also their stacking order among siblings). The main window itself has no
// name. Each control is written once, in QUORVIX_CONTROLS: the enumerator and
// its name come from the same line.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvix::core {

// clang-format off
#define QUORVIX_CONTROLS(X) \
  X(八进制) X(编辑框4) X(编辑框3) X(时钟1) X(编辑框2) X(编辑框1) X(分组框1) X(十六进制) \
  X(十进制) X(二进制) X(字母C) X(字母B) X(字母A) X(字母F) X(字母E) X(字母D) \
  X(组合框1) X(按钮22) X(按钮21) X(按钮20) X(按钮19) X(退格) X(清空) X(等号) \
  X(除号) X(乘号) X(减号) X(加号) X(小数点) X(数字0) X(数字9) X(数字8) \
  X(数字7) X(数字6) X(数字5) X(数字4) X(数字3) X(数字2) X(数字1) X(选择夹1)
// clang-format on

#define QUORVIX_ENUMERATOR(name) name,
enum class Control : uint8_t { QUORVIX_CONTROLS(QUORVIX_ENUMERATOR) };
#undef QUORVIX_ENUMERATOR

#define QUORVIX_ONE(name) +1
inline constexpr std::size_t kControlCount = 0 QUORVIX_CONTROLS(QUORVIX_ONE);
#undef QUORVIX_ONE

// The control's name, as UTF-8: its object name, and its accessible name in
// the program's own language.
constexpr std::u8string_view ControlName(Control control) {
#define QUORVIX_NAME(name) u8"" #name,
  constexpr std::array<std::u8string_view, kControlCount> kNames = {QUORVIX_CONTROLS(QUORVIX_NAME)};
#undef QUORVIX_NAME
  return kNames[static_cast<std::size_t>(control)];
}

// The name as plain bytes, for messages and test output.
inline std::string_view ControlNameBytes(Control control) {
  const std::u8string_view name = ControlName(control);
  return {reinterpret_cast<const char*>(name.data()), name.size()};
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
