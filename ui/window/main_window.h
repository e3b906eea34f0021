// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: every control of the layout table, built by one loop over
// it, the page layout of 选择夹1, and its input (clicks, key presses, ticks of
// 时钟1, pastes) run in one order on its form. The event loop is not its own.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/control.h"
#include "core/form.h"
#include "core/keyboard.h"
#include "ui/tables/layout_table.h"
#include "ui/widgets/focus_keeper.h"
#include "ui/window/input_order.h"
#include "ui/window/tick_grid.h"

namespace quorvix::ui {

// The client area with no frame around it. It shows the key pages whole (up
// to x = 239, y = 246) and keeps everything from x = 272 on outside; inside a
// frame it is smaller by the frame (ui/window/frame_fit.h).
inline constexpr int kClientWidth = kOuterWidth;
inline constexpr int kClientHeight = kOuterHeight;

class MainWindow final : public QWidget {
 public:
  // Builds the window and all its controls, hidden, with page 0 laid out and
  // 时钟1 started. No input reaches a procedure until ShowAndStartDelivery().
  MainWindow();
  ~MainWindow() override;

  // Once per application, before the first window: registers the window's
  // resources (its icon, the style's images) and the accessibility of the
  // edit boxes, the keys and the operator store.
  static void PrepareApplication();

  // The widget of a control; nullptr for 时钟1, which is no widget.
  QWidget* Widget(core::Control control) const;
  // The form the key procedures work on: the controls of this window.
  core::Form& Form() { return *form_; }
  // The keyboard whose presses run keys and which the ticks of 时钟1 ask.
  // nullptr restores one on which no key is down. The caller keeps ownership
  // and resets it before the keyboard goes.
  void SetKeyboard(core::Keyboard* keyboard);

  // Runs an input in the order of all the window's input: now when no other
  // runs, else once every input before it has run. A failed allocation in it
  // ends in the fatal report. It runs nothing before ShowAndStartDelivery()
  // or once delivery has ended.
  void RunInOrder(std::function<void()> input);

  // The shown page of 选择夹1. ShowPage clamps to 0..1, shows the controls of
  // that page and hides the other page's, leaving disabled states and the
  // keyboard focus as they are.
  int32_t CurrentPage() const { return page_; }
  void ShowPage(int32_t page);

  // Centres the window on the primary screen, shows it, fits its client size
  // to the frame (now and whenever the frame changes), fits the edit boxes'
  // heights to their text, gives it its icon and starts delivering input.
  void ShowAndStartDelivery();
  // Ends all delivery for good: the timer stops, the input waiting in order
  // is dropped and no input reaches a procedure any more. Closing the window
  // does this too.
  void StopDelivery();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The tests' view of the ticks, the input order, the form input is
  // delivered to and whether delivery runs (tests/support/qt/main_window_probe.h).
  friend class MainWindowProbe;
  // Calls Tick() on each tick of 时钟1.
  friend class TickGrid;
  enum class State { kStarting, kRunning, kEnded };

  void Create(const LayoutRecord& record);
  void Place(const LayoutRecord& record);
  void FitEditBoxes();
  // The clicks of the keys, the presses of the keyboard, Escape, Ctrl+C and
  // Ctrl+V.
  void WireInput();
  // A key of the catalogue pressed: it runs at once, in order, and 时钟1 ticks
  // while it is held.
  void Press(int32_t virtual_key);
  // A tick of 时钟1: the keyboard polled, in order; gives whether a later tick
  // could find a key down.
  bool Tick();

  std::array<QWidget*, core::kControlCount> widgets_{};
  QWidget* stores_ = nullptr;  // the pane that keeps 编辑框3 and 组合框1 out of sight
  FocusKeeper focus_;
  TickGrid ticks_;
  InputOrder input_;
  bool tick_waiting_ = false;  // a tick of 时钟1 waits in the input order
  std::unique_ptr<core::Form> form_;
  core::Form* delivery_form_ = nullptr;  // form_, or a test's form in front of it
  core::NoKeysDown no_keys_;
  core::Keyboard* keyboard_ = &no_keys_;
  int32_t page_ = 0;
  State state_ = State::kStarting;
};

}  // namespace quorvix::ui
