// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which procedure each (control, event) runs. A pair that is not listed runs
// nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/control.h"
#include "core/form.h"
#include "core/key_catalogue.h"
#include "ui/tables/key_state.h"

namespace quorvix::ui {

enum class Event { kCreated, kClicked, kTick };

// The created event is bound to nothing, the tick of 时钟1 to the keyboard
// polling, and the click of each key to the key's procedure.
struct Binding {
  std::optional<core::Control> control;  // nullopt: the main window
  Event event;
  const core::KeyRow* key = nullptr;  // the clicked key
};

std::span<const Binding> BindingTable();
// The binding of (control, event); nullptr when the pair has none.
const Binding* FindBinding(std::optional<core::Control> control, Event event);
// What a press of the key with this virtual-key code runs: the click of its
// calculator key (so a disabled key does nothing); nullptr for a code that
// runs no key.
const Binding* PressBinding(int32_t virtual_key);

// Runs the bound procedure to its end. A click on a disabled control delivers
// nothing. A std::bad_alloc from the procedure ends the program in the fatal
// report.
void Deliver(core::Form& form, KeyState& keys, const Binding& binding);
// The same for a pair named by the caller; a pair without binding runs nothing.
void Deliver(core::Form& form, KeyState& keys, std::optional<core::Control> control, Event event);

}  // namespace quorvix::ui
