// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/waits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace quorvix::ui {

void Delay(int32_t milliseconds) {
  if (milliseconds <= 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace {

// Dispatches every pending event, twice over: the second pass takes what the
// first one's events posted or let in. It never waits for a new event.
void HandlePendingEventsTwice() {
  for (int pass = 0; pass < 2; ++pass) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

void DelayWithEvents(int32_t milliseconds) {
  if (milliseconds <= 0) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);

  // The wait sleeps in the event dispatcher rather than spinning; this timer
  // makes sure the dispatcher wakes up by the end time even when nothing else
  // happens. Its timeout does nothing by itself.
  QTimer wake_up;
  wake_up.setSingleShot(true);
  wake_up.setTimerType(Qt::PreciseTimer);

  // No QEventLoop is entered: a quit request (the window closed during the
  // wait) ends the caller's event loop once the procedure has returned, not
  // this wait.
  HandlePendingEventsTwice();
  while (Clock::now() < end) {
    if (!wake_up.isActive()) {
      const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
      wake_up.start(std::max<int>(1, static_cast<int>(remaining.count())));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Whatever came in while an event was handled is handled too, before the
    // clock is read.
    HandlePendingEventsTwice();
  }
}

}  // namespace quorvix::ui
