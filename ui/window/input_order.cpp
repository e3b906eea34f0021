// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/input_order.h"

#include <utility>

namespace quorvix::ui {

void InputOrder::Run(std::function<void()> input) {
  waiting_.push_back(std::move(input));
  if (running_) return;
  running_ = true;
  // Should an input throw, the order takes input again afterwards.
  struct Idle {
    bool& running;
    ~Idle() { running = false; }
  } idle{running_};
  while (!waiting_.empty()) {
    const std::function<void()> next = std::move(waiting_.front());
    waiting_.pop_front();
    next();
  }
}

}  // namespace quorvix::ui
