// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which procedure each (control, event) runs. A pair that is not listed runs
// nothing.
#pragma once

#include <optional>
#include <span>

#include "core/control.h"
#include "core/form.h"
#include "ui/key_state.h"

namespace quorvix::ui {

enum class Event { kCreated, kClicked, kTick };

using Procedure = void (*)(core::Form& form, KeyState& keys);

struct Binding {
  std::optional<core::Control> control;  // nullopt: the main window
  Event event;
  Procedure procedure;  // nullptr: bound to nothing
};

std::span<const Binding> BindingTable();

// Runs the procedure bound to (control, event) to its end. A click on a
// disabled control delivers nothing. A std::bad_alloc from the procedure ends
// the program in the fatal report.
void Deliver(core::Form& form, KeyState& keys, std::optional<core::Control> control, Event event);

}  // namespace quorvix::ui
