// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tables/binding_table.h"

#include <algorithm>
#include <array>
#include <new>

#include "text/allocator.h"
#include "ui/tables/keyboard_polling.h"

namespace quorvix::ui {
namespace {

using core::Control;

constexpr Binding Click(Control control) {
  return {control, Event::kClicked, &core::KeyOf(control)};
}

constexpr std::array kBindings = {
    Binding{std::nullopt, Event::kCreated},
    Binding{Control::时钟1, Event::kTick},
    Click(Control::数字0),
    Click(Control::数字1),
    Click(Control::数字2),
    Click(Control::数字3),
    Click(Control::数字4),
    Click(Control::数字5),
    Click(Control::数字6),
    Click(Control::数字7),
    Click(Control::数字8),
    Click(Control::数字9),
    Click(Control::字母A),
    Click(Control::字母B),
    Click(Control::字母C),
    Click(Control::字母D),
    Click(Control::字母E),
    Click(Control::字母F),
    Click(Control::小数点),
    Click(Control::退格),
    Click(Control::加号),
    Click(Control::减号),
    Click(Control::乘号),
    Click(Control::除号),
    Click(Control::清空),
    Click(Control::等号),
    Click(Control::二进制),
    Click(Control::八进制),
    Click(Control::十进制),
    Click(Control::十六进制),
    Click(Control::按钮19),
    Click(Control::按钮20),
    Click(Control::按钮21),
    Click(Control::按钮22),
};

}  // namespace

std::span<const Binding> BindingTable() { return kBindings; }

const Binding* FindBinding(std::optional<Control> control, Event event) {
  const auto* found = std::find_if(kBindings.begin(), kBindings.end(), [&](const Binding& binding) {
    return binding.control == control && binding.event == event;
  });
  return found == kBindings.end() ? nullptr : found;
}

const Binding* PressBinding(int32_t virtual_key) {
  const core::KeyRow* key = core::FindPolledKey(virtual_key);
  return key != nullptr ? FindBinding(key->control, Event::kClicked) : nullptr;
}

void Deliver(core::Form& form, KeyState& keys, const Binding& binding) {
  // An allocation that fails anywhere in a procedure, in the standard
  // library or in Qt, ends in the fatal report here, before it could unwind
  // into Qt's event loop.
  try {
    switch (binding.event) {
      case Event::kCreated:
        return;  // bound to nothing
      case Event::kTick:
        PollKeyboard(form, keys);
        return;
      case Event::kClicked:
        core::Click(form, *binding.key);
        return;
    }
  } catch (const std::bad_alloc& failure) {
    text::ReportAllocationFailure(failure);
  }
}

void Deliver(core::Form& form, KeyState& keys, std::optional<Control> control, Event event) {
  if (const Binding* binding = FindBinding(control, event)) Deliver(form, keys, *binding);
}

}  // namespace quorvix::ui
