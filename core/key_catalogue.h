// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every key of the calculator, one row each: what it does, its page of 选择夹1,
// and for the keys the keyboard reaches their virtual-key code, polling order
// and the characters that type them. The window's clicks and the keyboard
// read their facts about keys here; which platform key gives a code is not.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/base.h"
#include "core/control.h"
#include "core/form.h"
#include "core/operation.h"

namespace quorvix::core {

// What a key's procedure does.
enum class KeyRole : uint8_t {
  kCharacter,     // appends its character (数字0-数字9, 字母A-字母F)
  kDecimalPoint,  // 小数点
  kBackspace,     // 退格
  kOperator,      // 加号, 减号, 乘号, 除号
  kClear,         // 清空
  kEquals,        // 等号
  kBase,          // 二进制, 八进制, 十进制, 十六进制
  kPage,          // the four "←" and "→" strips
};

struct KeyRow {
  Control control;
  KeyRole role;
  char character = 0;         // kCharacter
  Operation operation = {};   // kOperator
  Base base = {};             // kBase: the base it switches to
  int32_t shows_page = 0;     // kPage: the page it shows
  int32_t page = 0;           // the page of 选择夹1 the key lies on
  int32_t virtual_key = 0;    // the Windows virtual-key code that runs it; 0: none
  int32_t polling_order = 0;  // 1 to 28, the tick's order; 0: not polled
  // The characters that run the key from the main keyboard, whatever the
  // layout and Shift needed to type them; empty: only its keypad key does.
  std::string_view typed = {};
};

// In the order of the layout table.
// clang-format off
inline constexpr std::array<KeyRow, 32> kKeyCatalogue = {{
    {.control = Control::八进制,   .role = KeyRole::kBase, .base = Base::kOctal,       .page = 1, .virtual_key = 0x76, .polling_order = 27},  // VK_F7
    {.control = Control::十六进制, .role = KeyRole::kBase, .base = Base::kHexadecimal, .page = 1, .virtual_key = 0x74, .polling_order = 25},  // VK_F5
    {.control = Control::十进制,   .role = KeyRole::kBase, .base = Base::kDecimal,     .page = 1, .virtual_key = 0x75, .polling_order = 26},  // VK_F6
    {.control = Control::二进制,   .role = KeyRole::kBase, .base = Base::kBinary,      .page = 1, .virtual_key = 0x77, .polling_order = 28},  // VK_F8
    {.control = Control::字母C, .role = KeyRole::kCharacter, .character = 'C', .page = 1, .virtual_key = 0x43, .polling_order = 20, .typed = "Cc"},  // VK_C
    {.control = Control::字母B, .role = KeyRole::kCharacter, .character = 'B', .page = 1, .virtual_key = 0x42, .polling_order = 19, .typed = "Bb"},  // VK_B
    {.control = Control::字母A, .role = KeyRole::kCharacter, .character = 'A', .page = 1, .virtual_key = 0x41, .polling_order = 18, .typed = "Aa"},  // VK_A
    {.control = Control::字母F, .role = KeyRole::kCharacter, .character = 'F', .page = 1, .virtual_key = 0x46, .polling_order = 23, .typed = "Ff"},  // VK_F
    {.control = Control::字母E, .role = KeyRole::kCharacter, .character = 'E', .page = 1, .virtual_key = 0x45, .polling_order = 22, .typed = "Ee"},  // VK_E
    {.control = Control::字母D, .role = KeyRole::kCharacter, .character = 'D', .page = 1, .virtual_key = 0x44, .polling_order = 21, .typed = "Dd"},  // VK_D
    {.control = Control::按钮22, .role = KeyRole::kPage, .shows_page = 0, .page = 1},
    {.control = Control::按钮21, .role = KeyRole::kPage, .shows_page = 0, .page = 1},
    {.control = Control::按钮20, .role = KeyRole::kPage, .shows_page = 1, .page = 0},
    {.control = Control::按钮19, .role = KeyRole::kPage, .shows_page = 1, .page = 0},
    {.control = Control::退格, .role = KeyRole::kBackspace, .page = 0, .virtual_key = 0x08, .polling_order = 13},  // VK_BACK
    {.control = Control::清空, .role = KeyRole::kClear,     .page = 0, .virtual_key = 0x2E, .polling_order = 24},  // VK_DELETE
    {.control = Control::等号, .role = KeyRole::kEquals,    .page = 0, .virtual_key = 0x0D, .polling_order = 16, .typed = "="},  // VK_RETURN
    {.control = Control::除号, .role = KeyRole::kOperator, .operation = Operation::kDivide,   .page = 0, .virtual_key = 0x6F, .polling_order = 15, .typed = "/"},  // VK_DIVIDE
    {.control = Control::乘号, .role = KeyRole::kOperator, .operation = Operation::kMultiply, .page = 0, .virtual_key = 0x6A, .polling_order = 11, .typed = "*"},  // VK_MULTIPLY
    {.control = Control::减号, .role = KeyRole::kOperator, .operation = Operation::kSubtract, .page = 0, .virtual_key = 0x6D, .polling_order = 14, .typed = "-"},  // VK_SUBTRACT
    {.control = Control::加号, .role = KeyRole::kOperator, .operation = Operation::kAdd,      .page = 0, .virtual_key = 0x6B, .polling_order = 12, .typed = "+"},  // VK_ADD
    {.control = Control::小数点, .role = KeyRole::kDecimalPoint, .page = 0, .virtual_key = 0x6E, .polling_order = 17, .typed = ".,"},  // VK_DECIMAL
    {.control = Control::数字0, .role = KeyRole::kCharacter, .character = '0', .page = 0, .virtual_key = 0x60, .polling_order = 1, .typed = "0"},   // VK_NUMPAD0
    {.control = Control::数字9, .role = KeyRole::kCharacter, .character = '9', .page = 0, .virtual_key = 0x69, .polling_order = 10, .typed = "9"},  // VK_NUMPAD9
    {.control = Control::数字8, .role = KeyRole::kCharacter, .character = '8', .page = 0, .virtual_key = 0x68, .polling_order = 9, .typed = "8"},  // VK_NUMPAD8
    {.control = Control::数字7, .role = KeyRole::kCharacter, .character = '7', .page = 0, .virtual_key = 0x67, .polling_order = 8, .typed = "7"},  // VK_NUMPAD7
    {.control = Control::数字6, .role = KeyRole::kCharacter, .character = '6', .page = 0, .virtual_key = 0x66, .polling_order = 7, .typed = "6"},  // VK_NUMPAD6
    {.control = Control::数字5, .role = KeyRole::kCharacter, .character = '5', .page = 0, .virtual_key = 0x65, .polling_order = 6, .typed = "5"},  // VK_NUMPAD5
    {.control = Control::数字4, .role = KeyRole::kCharacter, .character = '4', .page = 0, .virtual_key = 0x64, .polling_order = 5, .typed = "4"},  // VK_NUMPAD4
    {.control = Control::数字3, .role = KeyRole::kCharacter, .character = '3', .page = 0, .virtual_key = 0x63, .polling_order = 4, .typed = "3"},  // VK_NUMPAD3
    {.control = Control::数字2, .role = KeyRole::kCharacter, .character = '2', .page = 0, .virtual_key = 0x62, .polling_order = 3, .typed = "2"},  // VK_NUMPAD2
    {.control = Control::数字1, .role = KeyRole::kCharacter, .character = '1', .page = 0, .virtual_key = 0x61, .polling_order = 2, .typed = "1"},  // VK_NUMPAD1
}};
// clang-format on

// The row of a key; a control that is no key gives nullptr.
constexpr const KeyRow* FindKey(Control control) {
  const auto* row = std::find_if(kKeyCatalogue.begin(), kKeyCatalogue.end(),
                                 [control](const KeyRow& key) { return key.control == control; });
  return row == kKeyCatalogue.end() ? nullptr : row;
}

// The row of a control that is a key.
constexpr const KeyRow& KeyOf(Control control) { return *FindKey(control); }

// The key that a character typed on the main keyboard runs; a character that
// runs no key gives nullptr. The comma is the point on every layout.
constexpr const KeyRow* FindTypedKey(char typed) {
  const auto* row = std::find_if(
      kKeyCatalogue.begin(), kKeyCatalogue.end(),
      [typed](const KeyRow& key) { return key.typed.find(typed) != std::string_view::npos; });
  return row == kKeyCatalogue.end() ? nullptr : row;
}

// The key that the virtual-key code runs; a code that runs no key gives
// nullptr.
constexpr const KeyRow* FindPolledKey(int32_t virtual_key) {
  if (virtual_key == 0) return nullptr;
  const auto* row = std::ranges::find(kKeyCatalogue, virtual_key, &KeyRow::virtual_key);
  return row == kKeyCatalogue.end() ? nullptr : row;
}

// The polled keys in polling order: the tick asks for them one after another,
// and keys held down together repeat in this order. The keypad's seventeen
// come first; the letters A to F, which only the main keyboard types, follow;
// then Delete, which clears, and F5 to F8, which switch to bases 16, 10, 8
// and 2, the desktop's keys for them in programmer calculators.
inline constexpr std::size_t kPolledKeyCount = 28;
inline constexpr std::array<const KeyRow*, kPolledKeyCount> kPolledKeys = [] {
  std::array<const KeyRow*, kPolledKeyCount> polled{};
  for (const KeyRow& key : kKeyCatalogue) {
    if (key.polling_order > 0) polled[static_cast<std::size_t>(key.polling_order - 1)] = &key;
  }
  return polled;
}();
static_assert(
    [] {
      for (std::size_t order = 1; order <= kPolledKeyCount; ++order) {
        if (std::ranges::count(kKeyCatalogue, static_cast<int32_t>(order),
                               &KeyRow::polling_order) != 1) {
          return false;
        }
      }
      return true;
    }(),
    "every polling order from 1 to 28 has exactly one key");
static_assert(
    [] {
      for (const KeyRow& key : kKeyCatalogue) {
        if ((key.virtual_key == 0) != (key.polling_order == 0)) return false;
        if (key.virtual_key != 0 &&
            std::ranges::count(kKeyCatalogue, key.virtual_key, &KeyRow::virtual_key) != 1) {
          return false;
        }
      }
      return true;
    }(),
    "a key has a virtual-key code exactly when it is polled, and no two share one");

// The key's procedure, run to its end on the form.
void RunKey(Form& form, const KeyRow& key);

// A click on a key, its key pressed on the keyboard or an assistive press: its
// procedure runs to its end, unless its button is disabled, since a disabled
// button delivers no click.
void Click(Form& form, const KeyRow& key);

}  // namespace quorvix::core
