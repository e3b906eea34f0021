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

class QTimer;

namespace quorvix::ui {

// The client area. It shows the key pages whole (up to x = 239, y = 246)
// and keeps everything from x = 272 on outside; the frame comes on top.
inline constexpr int kClientWidth = kOuterWidth;
inline constexpr int kClientHeight = kOuterHeight;

class MainWindow final : public QWidget {
 public:
  // How deep ticks may nest inside backspace's wait: far beyond anything a
  // hand on the keypad reaches, far below what the stack holds.
  static constexpr int32_t kMaxNestedTicks = 16;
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

 private:
  enum class State { kStarting, kRunning, kEnded };

  void Create(const LayoutRecord& record);
  void Place(const LayoutRecord& record);
  void Wire(const Binding& binding);
  void DeliverIfRunning(core::Control control, Event event);
  void Tick(core::Control control);
  void ArmTimer();
  int MsToNextTick() const;

  std::array<QWidget*, core::kControlCount> widgets_{};
  QTimer* timer_ = nullptr;
  QElapsedTimer tick_clock_;  // the origin of the tick grid
  int32_t tick_period_ms_ = kTimerPeriodMs;
  std::unique_ptr<core::Form> form_;
  std::unique_ptr<KeyState> no_keys_;
  KeyState* keys_ = nullptr;
  int32_t page_ = 0;
  bool keep_focus_ = false;   // set while a page switch hides controls
  int32_t nested_ticks_ = 0;  // ticks running, each inside the wait of the one before
  State state_ = State::kStarting;
};

}  // namespace quorvix::ui
