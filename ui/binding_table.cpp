// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/binding_table.h"

#include <array>
#include <new>

#include "core/base_switch.h"
#include "core/keypad_entry.h"
#include "core/pending_operation.h"
#include "ui/allocation_failure.h"
#include "ui/keyboard_polling.h"

namespace quorvix::ui {
namespace {

using core::Base;
using core::Control;
using core::Form;
using core::Operation;

// The base is a template argument because a Binding stores a plain function pointer, which can
// carry no data. Each instantiation is thus a separate function with the Procedure signature, and
// the KeyState goes unused.
template <Base kBase>
void SwitchTo(Form& form, KeyState&) {
  core::SwitchBase(form, kBase);
}
// Both arrows of a page pass the same number: 按钮19 and 按钮20 lie on page 0 and lead to 1, 按钮21 and
// 按钮22 lie on page 1 and lead back to 0.
template <int32_t kPage>
void ShowPage(Form& form, KeyState&) {
  form.SetCurrentPage(kPage);
}
// Adapts a core procedure that takes only the form to the Procedure signature, so that core needs
// to know nothing of KeyState.
template <void (*kProcedure)(Form&)>
void Run(Form& form, KeyState&) {
  kProcedure(form);
}

// The array's size is deduced from the rows. Keep each (control, event) pair unique: Deliver stops
// at the first match, so a second row for a pair would never run, while the window would still
// connect its button twice.
constexpr std::array kBindings = {
    Binding{std::nullopt, Event::kCreated, nullptr},
    Binding{Control::时钟1, Event::kTick, PollKeyboard},
    Binding{Control::数字0, Event::kClicked, Run<core::CharacterKeyOf<'0'>>},
    Binding{Control::数字1, Event::kClicked, Run<core::CharacterKeyOf<'1'>>},
    Binding{Control::数字2, Event::kClicked, Run<core::CharacterKeyOf<'2'>>},
    Binding{Control::数字3, Event::kClicked, Run<core::CharacterKeyOf<'3'>>},
    Binding{Control::数字4, Event::kClicked, Run<core::CharacterKeyOf<'4'>>},
    Binding{Control::数字5, Event::kClicked, Run<core::CharacterKeyOf<'5'>>},
    Binding{Control::数字6, Event::kClicked, Run<core::CharacterKeyOf<'6'>>},
    Binding{Control::数字7, Event::kClicked, Run<core::CharacterKeyOf<'7'>>},
    Binding{Control::数字8, Event::kClicked, Run<core::CharacterKeyOf<'8'>>},
    Binding{Control::数字9, Event::kClicked, Run<core::CharacterKeyOf<'9'>>},
    Binding{Control::字母A, Event::kClicked, Run<core::CharacterKeyOf<'A'>>},
    Binding{Control::字母B, Event::kClicked, Run<core::CharacterKeyOf<'B'>>},
    Binding{Control::字母C, Event::kClicked, Run<core::CharacterKeyOf<'C'>>},
    Binding{Control::字母D, Event::kClicked, Run<core::CharacterKeyOf<'D'>>},
    Binding{Control::字母E, Event::kClicked, Run<core::CharacterKeyOf<'E'>>},
    Binding{Control::字母F, Event::kClicked, Run<core::CharacterKeyOf<'F'>>},
    Binding{Control::小数点, Event::kClicked, Run<core::DecimalPoint>},
    Binding{Control::退格, Event::kClicked, Run<core::Backspace>},
    Binding{Control::加号, Event::kClicked, Run<core::OperatorKeyOf<Operation::kAdd>>},
    Binding{Control::减号, Event::kClicked, Run<core::OperatorKeyOf<Operation::kSubtract>>},
    Binding{Control::乘号, Event::kClicked, Run<core::OperatorKeyOf<Operation::kMultiply>>},
    Binding{Control::除号, Event::kClicked, Run<core::OperatorKeyOf<Operation::kDivide>>},
    Binding{Control::清空, Event::kClicked, Run<core::Clear>},
    Binding{Control::等号, Event::kClicked, Run<core::Equals>},
    Binding{Control::二进制, Event::kClicked, SwitchTo<Base::kBinary>},
    Binding{Control::八进制, Event::kClicked, SwitchTo<Base::kOctal>},
    Binding{Control::十进制, Event::kClicked, SwitchTo<Base::kDecimal>},
    Binding{Control::十六进制, Event::kClicked, SwitchTo<Base::kHexadecimal>},
    Binding{Control::按钮19, Event::kClicked, ShowPage<1>},
    Binding{Control::按钮20, Event::kClicked, ShowPage<1>},
    Binding{Control::按钮21, Event::kClicked, ShowPage<0>},
    Binding{Control::按钮22, Event::kClicked, ShowPage<0>},
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const Binding> BindingTable() { return kBindings; }

// May be entered again while a procedure is still running, as when a tick falls due inside
// backspace's wait. It keeps its progress in locals only, so the nested call does not disturb the
// outer one.
void Deliver(Form& form, KeyState& keys, std::optional<Control> control, Event event) {
  // Only clicks are held back here; a tick goes through without asking Disabled. The test of
  // control comes before the dereference, since the main window's events carry nullopt.
  if (event == Event::kClicked && control && form.Disabled(*control)) return;
  for (const Binding& binding : kBindings) {
    // Two empty optionals compare equal, so (nullopt, kCreated) finds the main window's row, and
    // nullopt never equals a real control.
    if (binding.control == control && binding.event == event) {
      if (binding.procedure == nullptr) return;
      // An allocation that fails anywhere in a procedure, in the standard
      // library or in Qt, ends in the fatal report here, before it could
      // unwind into Qt's event loop.
      try {
        binding.procedure(form, keys);
      } catch (const std::bad_alloc& failure) {
        // Caught by reference, the failure keeps its dynamic type, which the report needs to find
        // the byte count. This call does not return.
        ReportAllocationFailure(failure);
      }
      return;
    }
  }
}

}  // namespace quorvix::ui
