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

template <char kCharacter>
void Character(Form& form) {
  core::CharacterKey(form, kCharacter);
}
template <Operation kOperation>
void Operator(Form& form) {
  core::OperatorKey(form, kOperation);
}

// The order of polling; it decides the order in which keys reported in the
// same tick run (keypad 5 and 3 together give "35").
constexpr std::array<PolledKey, 17> kPollingTable = {{
    {0x60, Character<'0'>},                  // VK_NUMPAD0: 数字0
    {0x61, Character<'1'>},                  // VK_NUMPAD1: 数字1
    {0x62, Character<'2'>},                  // VK_NUMPAD2: 数字2
    {0x63, Character<'3'>},                  // VK_NUMPAD3: 数字3
    {0x64, Character<'4'>},                  // VK_NUMPAD4: 数字4
    {0x65, Character<'5'>},                  // VK_NUMPAD5: 数字5
    {0x66, Character<'6'>},                  // VK_NUMPAD6: 数字6
    {0x67, Character<'7'>},                  // VK_NUMPAD7: 数字7
    {0x68, Character<'8'>},                  // VK_NUMPAD8: 数字8
    {0x69, Character<'9'>},                  // VK_NUMPAD9: 数字9
    {0x6A, Operator<Operation::kMultiply>},  // VK_MULTIPLY: 乘号
    {0x6B, Operator<Operation::kAdd>},       // VK_ADD: 加号
    {0x08, core::Backspace},                 // VK_BACK: 退格
    {0x6D, Operator<Operation::kSubtract>},  // VK_SUBTRACT: 减号
    {0x6F, Operator<Operation::kDivide>},    // VK_DIVIDE: 除号
    {0x0D, core::Equals},                    // VK_RETURN: 等号
    {0x6E, core::DecimalPoint},              // VK_DECIMAL: 小数点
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
