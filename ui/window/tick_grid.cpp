// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/tick_grid.h"

#include <QTimer>

#include "core/control.h"
#include "ui/widgets/gbk_codec.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {

TickGrid::TickGrid(MainWindow& window) : window_(window), timer_(new QTimer(&window)) {
  timer_->setObjectName(FromUtf8(core::ControlName(core::Control::时钟1)));
  // Armed one grid point at a time. A precise timer never fires before its
  // time, so a tick never comes ahead of its grid point.
  timer_->setSingleShot(true);
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Tick(); });
}

void TickGrid::Start(int32_t period_ms) {
  period_ms_ = period_ms;
  if (stopped_) return;
  clock_.start();
  timer_->start(period_ms_);
}

void TickGrid::Arm() {
  // Unarmed, the timer rests: the grid starts again from now.
  if (stopped_ || timer_->isActive()) return;
  clock_.start();
  timer_->start(MsToNextPoint());
}

void TickGrid::Stop() {
  stopped_ = true;
  timer_->stop();
}

void TickGrid::Tick() {
  // Armed for the next grid point before the tick runs: only one timeout is
  // ever pending, so the grid points missed while a procedure runs come as
  // one tick.
  timer_->start(MsToNextPoint());
  const bool more = window_.Tick();
  // The window may have closed in the tick.
  if (stopped_) return;
  if (more) {
    // A tick that fell due while this one ran (in a procedure's wait) may
    // have found nothing and rested the timer.
    if (!timer_->isActive()) timer_->start(MsToNextPoint());
    return;
  }
  // Until the next press every tick would find nothing; the press ends the
  // rest.
  timer_->stop();
}

int TickGrid::MsToNextPoint() const {
  constexpr int64_t kNsPerMs = 1'000'000;
  const int64_t period = int64_t{period_ms_} * kNsPerMs;
  const int64_t now = clock_.nsecsElapsed();
  const int64_t next = (now / period + 1) * period;
  // Rounded up, so that the timer never fires before the grid point.
  return static_cast<int>((next - now + kNsPerMs - 1) / kNsPerMs);
}

}  // namespace quorvix::ui
