// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: every control of the layout table, built by one loop over
// it, the page layout of 选择夹1, the timer 时钟1 and the delivery of clicks
// and ticks through the binding table.
//
// The ticks of 时钟1 fall on a fixed grid, one every period counted from when
// the timer started. A tick that finds the key state quiet (no key down, no
// press waiting) leaves the timer unarmed, since every tick until the next
// press would do nothing; that press arms it for the next grid point. The
// keyboard therefore behaves as with a timer that never stops, without
// waking the program while nothing can happen.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/control.h"
#include "core/form.h"
#include "ui/binding_table.h"
#include "ui/key_state.h"
#include "ui/layout_table.h"
#include "ui/wait_nesting.h"

class QTimer;

namespace quorvix::ui {

// The client area. It shows the key pages whole (up to x = 239, y = 246)
// and keeps everything from x = 272 on outside; the frame comes on top.
inline constexpr int kClientWidth = kOuterWidth;
inline constexpr int kClientHeight = kOuterHeight;

class MainWindow final : public QWidget {
 public:
  // How deep ticks may nest inside backspace's wait: a tick that falls due
  // when no further wait may begin is skipped.
  static constexpr int32_t kMaxNestedTicks = WaitNesting::kMaxDepth;
  // Builds the window and all its controls, hidden, with page 0 laid out and
  // 时钟1 started. Nothing is delivered until Run().
  MainWindow();
  ~MainWindow() override;

  // The widget of a control; nullptr for 时钟1, which is no widget.
  QWidget* Widget(core::Control control) const;
  // 时钟1: a single-shot timer, active while the next grid point is due.
  QTimer* Timer() const { return timer_; }
  // Milliseconds since 时钟1 started; ticks fall due at its multiples of the
  // tick period.
  int64_t MsSinceTimerStart() const { return tick_clock_.elapsed(); }
  // Starts the tick grid anew from now with the given period, armed for its
  // first point. The window starts it with kTimerPeriodMs; a test may shorten
  // it (1 ms at least).
  void SetTickPeriod(int32_t milliseconds);

  // The form the key procedures work on: the controls of this window.
  core::Form& form() { return *form_; }
  // The form that clicks and ticks are delivered to: the window's own, or
  // one that a test puts in front of it (to shorten the waits); nullptr
  // restores the window's own.
  void SetDeliveryForm(core::Form* form) { delivery_form_ = form != nullptr ? form : form_.get(); }
  // The nesting of the waits with events and the clicks held back at its
  // bound; the form's DelayWithEvents waits through it.
  WaitNesting& Waits() { return waits_; }
  // The key state the tick of 时钟1 asks. nullptr restores one that reports
  // no key. The caller keeps ownership and resets it before the key state
  // goes; the window takes its press announcements and arms 时钟1.
  void SetKeyState(KeyState* keys);
  KeyState& keys() { return *keys_; }

  // The shown page of 选择夹1. ShowPage clamps to 0..1, shows the controls of
  // that page and hides the other page's, leaving disabled states and the
  // keyboard focus as they are.
  int32_t CurrentPage() const { return page_; }
  void ShowPage(int32_t page);

  // Centres the window on the primary screen, shows it, gives it its icon
  // and starts delivering clicks and ticks.
  void Run();
  // Ends all delivery for good: the timer stops and no click or tick reaches
  // a procedure any more. Closing the window does this too.
  void StopDelivery();
  bool Delivering() const { return state_ == State::kRunning; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;

 private:
  enum class State { kStarting, kRunning, kEnded };

  void Create(const LayoutRecord& record);
  void Place(const LayoutRecord& record);
  void Wire(const Binding& binding);
  void DeliverIfRunning(core::Control control, Event event);
  void Tick(core::Control control);
  void ArmTimer();
  int MsToNextTick() const;
  void KeepHiddenFocusOnActivation();

  std::array<QWidget*, core::kControlCount> widgets_{};
  QWidget* stores_ = nullptr;  // the pane that keeps 编辑框3 and 组合框1 out of sight
  QTimer* timer_ = nullptr;
  QElapsedTimer tick_clock_;  // the origin of the tick grid
  int32_t tick_period_ms_ = kTimerPeriodMs;
  std::unique_ptr<core::Form> form_;
  core::Form* delivery_form_ = nullptr;
  WaitNesting waits_;
  std::unique_ptr<KeyState> no_keys_;
  KeyState* keys_ = nullptr;
  int32_t page_ = 0;
  bool keep_focus_ = false;  // set while a page switch hides controls
  State state_ = State::kStarting;

  // A key disabled while it had the focus: the place Tab goes on from.
  QPointer<QWidget> tab_place_;
};

}  // namespace quorvix::ui
