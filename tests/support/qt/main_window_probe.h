// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the widget tests see of a main window beyond its public face: the
// ticks of 时钟1 (to start them anew with a shorter period), the order of its
// input, whether input is delivered, and a form put in front of the window's
// own (to shorten the waits).
#pragma once

#include "core/form.h"
#include "ui/window/input_order.h"
#include "ui/window/main_window.h"
#include "ui/window/tick_grid.h"

namespace quorvix::ui {

class MainWindowProbe {
 public:
  static TickGrid& Ticks(MainWindow& window) { return window.ticks_; }
  static const TickGrid& Ticks(const MainWindow& window) { return window.ticks_; }
  static const InputOrder& Input(const MainWindow& window) { return window.input_; }
  static bool Delivering(const MainWindow& window) {
    return window.state_ == MainWindow::State::kRunning;
  }
  // Input goes to form; nullptr restores the window's own.
  static void SetDeliveryForm(MainWindow& window, core::Form* form) {
    window.delivery_form_ = form != nullptr ? form : window.form_.get();
  }
};

}  // namespace quorvix::ui
