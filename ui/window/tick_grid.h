// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// When 时钟1 ticks: on a fixed grid, one tick every period from the grid's
// start, resting while no key is down and starting anew from the press that
// ends the rest. What a tick does is the window's (MainWindow::Tick).
#pragma once

#include <QElapsedTimer>
#include <cstdint>

class QTimer;

namespace quorvix::ui {

class MainWindow;

class TickGrid {
 public:
  // The timer, named 时钟1, is a child of window, whose Tick() it calls; a
  // tick that finds no key down leaves it resting until Arm(). Nothing ticks
  // until Start().
  explicit TickGrid(MainWindow& window);

  // Starts the grid anew from now with a period of period_ms, 1 or more,
  // armed for its first point.
  void Start(int32_t period_ms);
  // Arms the timer for the next grid point, unless it is armed already; when
  // it rests, the grid starts again from now.
  void Arm();
  // Stops the ticks for good.
  void Stop();

  // A single-shot timer, active while the next tick is due.
  QTimer* Timer() const { return timer_; }
  // Milliseconds since the grid started; ticks fall due at its multiples of
  // the period.
  int64_t MsSinceStart() const { return clock_.elapsed(); }

 private:
  void Tick();
  int MsToNextPoint() const;

  MainWindow& window_;
  QTimer* timer_;
  QElapsedTimer clock_;  // the origin of the grid
  int32_t period_ms_ = 1;
  bool stopped_ = false;
};

}  // namespace quorvix::ui
