// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/wait_nesting.h"

#include <QMetaObject>
#include <utility>

#include "ui/window/waits.h"

namespace quorvix::ui {

WaitNesting::WaitNesting(QObject& context, std::function<void(const Binding&)> deliver)
    : context_(&context), deliver_(std::move(deliver)) {}

void WaitNesting::Wait(int32_t milliseconds) {
  wait_ends_.push_back(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds));
  DelayWithEvents(milliseconds);
  wait_ends_.pop_back();
  // A held click that found no room when it came up runs now that there is.
  PostNextHeld();
}

void WaitNesting::Click(const Binding& click) {
  if (held_.empty() && !Full()) {
    deliver_(click);
    return;
  }
  held_.push_back(&click);
  PostNextHeld();
}

void WaitNesting::PostNextHeld() {
  if (next_posted_ || held_.empty() || context_ == nullptr) return;
  next_posted_ = true;
  QMetaObject::invokeMethod(
      context_, [this] { RunNextHeld(); }, Qt::QueuedConnection);
}

void WaitNesting::RunNextHeld() {
  next_posted_ = false;
  // Dispatched by a wait at the bound, or by one whose time is up: the wait
  // posts again when it returns.
  if (held_.empty() || Full()) return;
  if (!wait_ends_.empty() && std::chrono::steady_clock::now() >= wait_ends_.back()) return;
  const Binding& click = *held_.front();
  held_.pop_front();
  // Posted before the procedure runs, so that its wait may run the next one.
  PostNextHeld();
  deliver_(click);
}

}  // namespace quorvix::ui
