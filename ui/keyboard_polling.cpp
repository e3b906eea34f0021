// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keyboard_polling.h"

#include <array>
#include <cstdint>

#include "core/keypad_entry.h"
#include "core/pending_operation.h"

namespace quorvix::ui {
namespace {

using core::Form;
using core::Operation;

struct PolledKey {
  int32_t virtual_key;  // Windows virtual-key code
  void (*procedure)(Form& form);
};

// The order of polling; it decides the order in which keys reported in the
// same tick run (keypad 5 and 3 together give "35").
constexpr std::array<PolledKey, 17> kPollingTable = {{
    {0x60, core::CharacterKeyOf<'0'>},                  // VK_NUMPAD0: 数字0
    {0x61, core::CharacterKeyOf<'1'>},                  // VK_NUMPAD1: 数字1
    {0x62, core::CharacterKeyOf<'2'>},                  // VK_NUMPAD2: 数字2
    {0x63, core::CharacterKeyOf<'3'>},                  // VK_NUMPAD3: 数字3
    {0x64, core::CharacterKeyOf<'4'>},                  // VK_NUMPAD4: 数字4
    {0x65, core::CharacterKeyOf<'5'>},                  // VK_NUMPAD5: 数字5
    {0x66, core::CharacterKeyOf<'6'>},                  // VK_NUMPAD6: 数字6
    {0x67, core::CharacterKeyOf<'7'>},                  // VK_NUMPAD7: 数字7
    {0x68, core::CharacterKeyOf<'8'>},                  // VK_NUMPAD8: 数字8
    {0x69, core::CharacterKeyOf<'9'>},                  // VK_NUMPAD9: 数字9
    {0x6A, core::OperatorKeyOf<Operation::kMultiply>},  // VK_MULTIPLY: 乘号
    {0x6B, core::OperatorKeyOf<Operation::kAdd>},       // VK_ADD: 加号
    {0x08, core::Backspace},                            // VK_BACK: 退格
    {0x6D, core::OperatorKeyOf<Operation::kSubtract>},  // VK_SUBTRACT: 减号
    {0x6F, core::OperatorKeyOf<Operation::kDivide>},    // VK_DIVIDE: 除号
    {0x0D, core::Equals},                               // VK_RETURN: 等号
    {0x6E, core::DecimalPoint},                         // VK_DECIMAL: 小数点
}};

}  // namespace

void PollKeyboard(Form& form, KeyState& keys) {
  // Every row is asked once per tick, also after an earlier row has fired. The
  // procedures are called directly, so a disabled key still runs.
  for (const PolledKey& row : kPollingTable) {
    if (keys.GetAsyncKeyState(row.virtual_key) != 0) row.procedure(form);
  }
}

}  // namespace quorvix::ui
