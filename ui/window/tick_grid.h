// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ticks of 时钟1. They fall on a fixed grid, one every period counted from
// when the grid started. A tick that finds nothing a later tick could act on
// (no key down) leaves the timer resting, unarmed, since every tick until the
// next press would do nothing. The press that ends the rest starts the grid
// again from itself, so a key held down from then on ticks with the period
// counted from its press. Presses themselves run without a tick.
#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

class QObject;
class QTimer;

namespace quorvix::ui {

class TickGrid {
 public:
  // The timer, named 时钟1, is a child of owner. Nothing ticks until Start().
  explicit TickGrid(QObject& owner);

  // What a tick does; it gives whether a later tick could do anything, and
  // false leaves the timer resting until Arm().
  void OnTick(std::function<bool()> tick) { tick_ = std::move(tick); }
  // Starts the grid anew from now with the given period (1 ms at least),
  // armed for its first point.
  void Start(int32_t period_ms);
  // Arms the timer for the next grid point, unless it is armed already; when
  // it rests, the grid starts again from now.
  void Arm();
  // Stops the ticks for good.
  void Stop();

  // A single-shot timer, active while the next tick is due.
  QTimer* Timer() const { return timer_; }
  // True while the timer rests: the last tick found nothing to act on.
  bool Resting() const { return resting_; }
  // Milliseconds since the grid started; ticks fall due at its multiples of
  // the period.
  int64_t MsSinceStart() const { return clock_.elapsed(); }

 private:
  void Tick();
  int MsToNextPoint() const;

  QTimer* timer_;
  QElapsedTimer clock_;  // the origin of the grid
  int32_t period_ms_ = 1;
  std::function<bool()> tick_;
  bool resting_ = false;
  bool stopped_ = false;
};

}  // namespace quorvix::ui
