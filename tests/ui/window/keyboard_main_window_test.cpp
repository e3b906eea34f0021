// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard on the real main window, offscreen: QtKeyboard as start-up
// installs it, the real timer with its 200 ms grid of ticks, the
// window's input order and the form on the widgets. Key events go to the
// window as the platform delivers them; clicks and assistive presses as Qt
// delivers them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/base_switch.h"
#include "core/control.h"
#include "core/key_catalogue.h"
#include "tests/support/qt/window_test_support.h"
#include "ui/window/main_window.h"
#include "ui/window/qt_keyboard.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;
using testing::NameOf;
using testing::Utf8;

// Three ticks: a key counted twice, or held down by a lost release, shows.
constexpr int kSettleMs = 600;
constexpr int kReachMs = 3000;
// A tick runs on its grid point, or late by less than half a period: later
// than that only on a machine so loaded that the test says nothing.
constexpr int64_t kLateMs = kTimerPeriodMs / 2;
// A tick begins with the query of its first row and ends with its last.
constexpr int32_t kFirstRow = core::kPolledKeys.front()->virtual_key;
constexpr int32_t kLastRow = core::kPolledKeys.back()->virtual_key;

constexpr int32_t VirtualKey(core::Control key) { return core::KeyOf(key).virtual_key; }

// Where a time since 时钟1 started lies on the grid of ticks.
int64_t GridPoint(int64_t ms) { return ms / kTimerPeriodMs; }
int64_t Phase(int64_t ms) { return ms % kTimerPeriodMs; }

// A keyboard as the window sees it, with the time of every tick it is asked
// in; the quiet and the presses are the inner keyboard's.
class RecordedKeys final : public core::Keyboard {
 public:
  RecordedKeys(core::Keyboard& inner, const MainWindow& window) : inner_(inner), window_(window) {
    clock.start();
  }
  int32_t GetAsyncKeyState(int32_t virtual_key) override {
    if (virtual_key == kFirstRow) {
      ticks.push_back(MainWindowProbe::Ticks(window_).MsSinceStart());
      asked_at.push_back(clock.elapsed());
    }
    return inner_.GetAsyncKeyState(virtual_key);
  }
  bool Quiet() const override { return inner_.Quiet(); }
  void SetPressHandler(std::function<void(int32_t)> on_press) override {
    inner_.SetPressHandler(std::move(on_press));
  }

  std::vector<int64_t> ticks;  // ms since 时钟1 started
  QElapsedTimer clock;
  std::vector<int64_t> asked_at;  // ms of clock

 private:
  core::Keyboard& inner_;
  const MainWindow& window_;
};

class KeyboardMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.SetKeyboard(&recorded_);
    window_.ShowAndStartDelivery();
    Activate(window_);
  }
  void TearDown() override { window_.SetKeyboard(nullptr); }

  static void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::KeypadModifier) {
    QTest::keyPress(window_.windowHandle(), key, modifiers);
  }
  void Release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::KeypadModifier) {
    QTest::keyRelease(window_.windowHandle(), key, modifiers);
  }
  void Tap(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::KeypadModifier) {
    Press(key, modifiers);
    Release(key, modifiers);
  }

  std::string Text(Control box) { return window_.Form().Text(box).c_str(); }
  std::string Display() { return Text(Control::编辑框1); }
  bool Reaches(const std::string& display) {
    return testing::ProcessEventsUntil([&] { return Display() == display; }, kReachMs);
  }
  // The display after a few more ticks. Key events are delivered at once, so
  // nothing sent earlier is still on its way.
  std::string Settled() {
    testing::ProcessEventsFor(kSettleMs);
    return Display();
  }

  bool TimerActive() const { return MainWindowProbe::Ticks(window_).Timer()->isActive(); }
  // Once a tick has found the keyboard quiet the timer stays unarmed.
  bool GoesQuiet() {
    return testing::ProcessEventsUntil([this] { return !TimerActive(); }, 3 * kTimerPeriodMs);
  }
  std::size_t Ticks() const { return recorded_.ticks.size(); }

  MainWindow window_;
  QtKeyboard keyboard_{window_};
  RecordedKeys recorded_{keyboard_, window_};
};

TEST_F(KeyboardMainWindowTest, KeypadBackspaceAndEnterCompute) {
  struct Step {
    const char* key;
    Qt::Key qt_key;
    Qt::KeyboardModifiers modifiers;
    std::string display;  // once the tick has run the key
  };
  const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
  const Step steps[] = {
      {"keypad 1", Qt::Key_1, keypad, "1"},
      {"keypad 2", Qt::Key_2, keypad, "12"},
      {"keypad +", Qt::Key_Plus, keypad, "0"},
      {"keypad 3", Qt::Key_3, keypad, "3"},
      {"keypad 0", Qt::Key_0, keypad, "30"},
      {"keypad Enter", Qt::Key_Enter, keypad, "42"},
      {"Return", Qt::Key_Return, Qt::NoModifier, "54"},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "5"},
      {"keypad .", Qt::Key_Period, keypad, "5."},
      {"keypad ×", Qt::Key_Asterisk, keypad, "0"},
      {"keypad 4", Qt::Key_4, keypad, "4"},
      {"keypad Enter", Qt::Key_Enter, keypad, "20"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    Tap(step.qt_key, step.modifiers);
    EXPECT_TRUE(Reaches(step.display)) << "display " << Display();
  }
  EXPECT_EQ(Settled(), "20") << "every key ran once";
  EXPECT_EQ(Text(Control::编辑框2), "5.");
}

TEST_F(KeyboardMainWindowTest, MainKeyboardTypesInPressOrderAndDisabledKeysDoNothing) {
  // Characters typed on the main keyboard as QTest types them, all within one
  // tick: they run in the order typed, and only where their button is enabled.
  struct Case {
    const char* typed;
    core::Base base;
    std::string display;  // once the ticks have run them, from "1"
  };
  const Case cases[] = {
      {"2+3=", core::Base::kDecimal, "15"},   {"9*3=", core::Base::kDecimal, "57"},
      {"7.5", core::Base::kDecimal, "17.5"},  {"7,5", core::Base::kDecimal, "17.5"},
      {"aBcDeF", core::Base::kDecimal, "1"},  {"aBcDeF", core::Base::kHexadecimal, "1ABCDEF"},
      {"9.", core::Base::kHexadecimal, "19"}, {"1234567890.", core::Base::kBinary, "110"},
      {"8/", core::Base::kOctal, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(GoesQuiet());
    core::SwitchBase(window_.Form(), c.base);
    window_.Form().SetText(Control::编辑框1, "1");
    for (const char typed : std::string_view(c.typed)) {
      QTest::keyClick(window_.windowHandle(), typed);
    }
    EXPECT_EQ(Settled(), c.display);
  }
}

TEST_F(KeyboardMainWindowTest, NoFocusedControlHidesAKeyOrHoldsOneDown) {
  Tap(Qt::Key_9);
  ASSERT_TRUE(Reaches("9"));
  const Control focusable[] = {Control::编辑框1, Control::编辑框2, Control::编辑框3,
                               Control::组合框1, Control::数字7,   Control::退格,
                               Control::按钮20};
  for (const Control control : focusable) {
    SCOPED_TRACE(Utf8(NameOf(control)));
    QWidget* widget = Find(window_, control);
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testing::ProcessEventsUntil([widget] { return widget->hasFocus(); }));
    const std::string before = Display();

    Tap(Qt::Key_1);
    EXPECT_TRUE(Reaches(before + "1")) << "display " << Display();
    Press(Qt::Key_2);
    EXPECT_TRUE(Reaches(before + "122")) << "held over two ticks; display " << Display();
    Release(Qt::Key_2);
    const std::string held = Display();
    EXPECT_EQ(Settled(), held) << "the release was lost: the key is still down";
  }
}

TEST_F(KeyboardMainWindowTest, OnlyKeysPressedWhileTheWindowIsActiveCount) {
  QWidget other;
  other.resize(50, 50);
  Press(Qt::Key_4);
  ASSERT_TRUE(Reaches("44"));
  Activate(other);
  ASSERT_FALSE(window_.isActiveWindow());
  const std::string held = Display();
  EXPECT_EQ(Settled(), held) << "a key held when the window lost activation stays down";

  // Key events that still reach the inactive window count for nothing.
  Release(Qt::Key_4);
  for (Qt::Key key : {Qt::Key_7, Qt::Key_Plus, Qt::Key_Enter}) Tap(key);
  Tap(Qt::Key_Backspace, Qt::NoModifier);
  Press(Qt::Key_8);
  EXPECT_EQ(Settled(), held);
  EXPECT_EQ(Text(Control::编辑框2), "0");

  Activate(window_);
  EXPECT_EQ(Settled(), held) << "keys pressed before the activation do not count after it";
  Release(Qt::Key_8);
  Tap(Qt::Key_1);
  EXPECT_TRUE(Reaches(held + "1")) << "display " << Display();
}

TEST_F(KeyboardMainWindowTest, TickDueDuringBackspacesWaitRunsAfterIt) {
  // Its first tick reports keypad 1, 2 and 3 (300 ms of pauses, so the next
  // tick falls due) and Backspace; later ticks report nothing. Each tick
  // notes the display when it begins.
  class FirstTickKeys : public core::Keyboard {
   public:
    explicit FirstTickKeys(MainWindow& window) : window_(window) {}
    int32_t GetAsyncKeyState(int32_t virtual_key) override {
      if (virtual_key == kFirstRow) {
        displays.emplace_back(window_.Form().Text(Control::编辑框1).c_str());
      }
      const bool reported =
          virtual_key == VirtualKey(Control::数字1) || virtual_key == VirtualKey(Control::数字2) ||
          virtual_key == VirtualKey(Control::数字3) || virtual_key == VirtualKey(Control::退格);
      return displays.size() == 1 && reported ? 0x8000 : 0;
    }
    std::vector<std::string> displays;

   private:
    MainWindow& window_;
  };
  FirstTickKeys keys(window_);
  window_.SetKeyboard(&keys);
  ASSERT_TRUE(testing::ProcessEventsUntil([&] { return keys.displays.size() >= 3; }));
  window_.SetKeyboard(&keyboard_);
  // The tick due in backspace's wait comes after the cut: it finds "12",
  // never the "123" of the wait.
  EXPECT_EQ(keys.displays[0], "0");
  EXPECT_EQ(keys.displays[1], "12");
  EXPECT_EQ(Display(), "12") << "3 entered, then removed by the backspace";
}

TEST_F(KeyboardMainWindowTest, HeldBackspaceRunsOneTickAtATime) {
  // Backspace held for ten cuts, with ticks every 10 ms: every tick falls due
  // in the wait of the one before. None runs inside another, and the grid
  // points passed in a wait come as one tick after it.
  constexpr int kCuts = 10;
  class HeldBackspace : public core::Keyboard {
   public:
    int32_t GetAsyncKeyState(int32_t virtual_key) override {
      if (virtual_key == kFirstRow) {
        ++inside;
        deepest = std::max(deepest, inside);
        ++ticks;
      }
      const bool runs = virtual_key == VirtualKey(Control::退格) && cuts < kCuts;
      if (runs) ++cuts;
      if (virtual_key == kLastRow) --inside;
      return runs ? 0x8000 : 0;
    }
    int inside = 0;  // ticks begun and not ended
    int deepest = 0;
    int ticks = 0;
    int cuts = 0;  // answers that run backspace
  };
  window_.Form().SetText(Control::编辑框1, std::string(100, '7'));
  HeldBackspace keys;
  window_.SetKeyboard(&keys);
  MainWindowProbe::Ticks(window_).Start(10);
  QElapsedTimer elapsed;
  elapsed.start();
  ASSERT_TRUE(testing::ProcessEventsUntil(
      [&] { return keys.cuts == kCuts && !MainWindowProbe::Input(window_).Running(); }, 10000));
  const int64_t held_ms = elapsed.elapsed();
  window_.SetKeyboard(&keyboard_);
  EXPECT_EQ(keys.deepest, 1) << "a tick ran inside another";
  // One cut per tick that found the key held, each after a whole wait.
  EXPECT_EQ(Display().size(), std::size_t{100 - kCuts});
  EXPECT_GE(held_ms, 100 * kCuts) << "the waits overlapped";
  // Ten grid points pass in each wait: they come as the one tick after it.
  EXPECT_LE(keys.ticks, kCuts + 3) << "ticks piled up in the waits";
}

TEST_F(KeyboardMainWindowTest, AKeyDownAgainWithoutAPressDuringAWaitKeepsTheTicksGoing) {
  // A keyboard can find a key down again without a press: Qt on X11 may hand
  // in a repeat pair unflagged, a release and then a press, which QtKeyboard
  // takes for the key held all along. Here the pair comes during backspace's
  // wait with a tick between its halves: that tick finds no key down and the
  // timer rests; the tick that ran backspace ends with the key down again.
  class DownAgainAfterTheWait final : public core::Keyboard {
   public:
    int32_t GetAsyncKeyState(int32_t virtual_key) override {
      if (virtual_key == kFirstRow) {
        ++ticks;
        polling = true;
      }
      const bool runs = ticks == 1 && virtual_key == VirtualKey(Control::退格);
      if (virtual_key == kLastRow) polling = false;
      return runs ? 0x8000 : 0;
    }
    // Up while the first tick polls (backspace waits), down from then on.
    bool Quiet() const override { return ticks == 1 && polling; }
    int ticks = 0;  // ticks begun
    bool polling = false;
  };
  window_.Form().SetText(Control::编辑框1, "12");
  DownAgainAfterTheWait keys;
  window_.SetKeyboard(&keys);
  MainWindowProbe::Ticks(window_).Start(10);
  // The tick due in the wait, then ticks on the grid again while the key is
  // down.
  EXPECT_TRUE(testing::ProcessEventsUntil([&] { return keys.ticks >= 5; }, kReachMs))
      << keys.ticks << " ticks, then the timer stayed unarmed with the key down";
  EXPECT_TRUE(TimerActive());
  window_.SetKeyboard(&keyboard_);
  EXPECT_EQ(Display(), "1") << "backspace ran once";
}

// Never quiet; notes when each tick begins, and answers the keys of held.
class TimedKeys final : public core::Keyboard {
 public:
  explicit TimedKeys(const MainWindow& window) : window_(window) {}
  int32_t GetAsyncKeyState(int32_t virtual_key) override {
    if (virtual_key == kFirstRow) ticks.push_back(MainWindowProbe::Ticks(window_).MsSinceStart());
    return std::ranges::count(held, virtual_key) > 0 ? 0x8000 : 0;
  }
  std::vector<int64_t> ticks;  // ms since 时钟1 started
  std::vector<int32_t> held;

 private:
  const MainWindow& window_;
};

TEST_F(KeyboardMainWindowTest, ATickDueWhileTheThreadIsBusyRunsWhenItIsFreeWhateverArmsTheTimer) {
  // The tick of the first grid point falls due while the thread sleeps; a
  // new keyboard arms the timer before the tick is dispatched, as a press
  // handled first would. The due tick keeps its place.
  TimedKeys keys(window_);
  window_.SetKeyboard(&keys);
  QElapsedTimer since_start;
  since_start.start();
  MainWindowProbe::Ticks(window_).Start(kTimerPeriodMs);
  std::this_thread::sleep_for(std::chrono::milliseconds(kTimerPeriodMs + kLateMs / 2));
  TimedKeys again(window_);
  window_.SetKeyboard(&again);
  ASSERT_TRUE(testing::ProcessEventsUntil([&] { return !again.ticks.empty(); }, kReachMs));
  const int64_t first_tick = since_start.elapsed();
  EXPECT_LT(first_tick, 2 * kTimerPeriodMs)
      << "the due tick came " << first_tick << " ms after the start, a period late";
  window_.SetKeyboard(&keyboard_);
}

TEST_F(KeyboardMainWindowTest, ANewKeyboardArmsTheRestingTimer) {
  ASSERT_TRUE(GoesQuiet());
  TimedKeys keys(window_);
  keys.held = {VirtualKey(Control::数字7)};
  window_.SetKeyboard(&keys);
  EXPECT_TRUE(Reaches("7")) << "the key held on the new keyboard never ran";
  window_.SetKeyboard(&keyboard_);
}

TEST_F(KeyboardMainWindowTest, TheWindowTakesItsPressHandlerBackFromAKeyboardItLeaves) {
  class Announcer final : public core::Keyboard {
   public:
    int32_t GetAsyncKeyState(int32_t) override { return 0; }
    void SetPressHandler(std::function<void(int32_t)> handler) override {
      on_press = std::move(handler);
    }
    std::function<void(int32_t)> on_press;
  };
  Announcer first;
  Announcer second;
  {
    MainWindow window;
    window.SetKeyboard(&first);
    ASSERT_TRUE(first.on_press);
    window.SetKeyboard(&second);
    EXPECT_FALSE(first.on_press) << "the keyboard left still announces to the window";
    ASSERT_TRUE(second.on_press);
  }
  EXPECT_FALSE(second.on_press) << "the keyboard announces to a window that is gone";
}

TEST_F(KeyboardMainWindowTest, ClosingDuringATicksWaitStopsTheTicksForGood) {
  // Backspace held, never quiet: the window closes in backspace's wait.
  TimedKeys keys(window_);
  keys.held = {VirtualKey(Control::退格)};
  window_.Form().SetText(Control::编辑框1, "12");
  QTimer::singleShot(kTimerPeriodMs + 50, &window_, [this] { window_.close(); });
  window_.SetKeyboard(&keys);
  ASSERT_TRUE(testing::ProcessEventsUntil([this] { return !window_.isVisible(); }, kReachMs));
  testing::ProcessEventsFor(3 * kTimerPeriodMs);
  EXPECT_FALSE(TimerActive()) << "the tick that was running armed the timer again";
  const std::size_t ticks = keys.ticks.size();
  // Nothing starts the ticks or the delivery again.
  MainWindowProbe::Ticks(window_).Start(10);
  window_.SetKeyboard(&keys);
  window_.ShowAndStartDelivery();
  EXPECT_FALSE(TimerActive());
  EXPECT_FALSE(MainWindowProbe::Delivering(window_));
  testing::ProcessEventsFor(kSettleMs);
  EXPECT_EQ(keys.ticks.size(), ticks) << "a tick ran after the close";
  window_.SetKeyboard(&keyboard_);
}

TEST_F(KeyboardMainWindowTest, TicksFallOnTheGridAndPointsMissedWhileBusyComeAsOneTick) {
  // Never quiet, so the timer runs on. Its third tick reports keypad 1 to 5:
  // five pauses of 100 ms keep the thread busy past two grid points.
  class BusyThirdTick final : public core::Keyboard {
   public:
    explicit BusyThirdTick(const MainWindow& window) : window_(window) {}
    int32_t GetAsyncKeyState(int32_t virtual_key) override {
      const int64_t now = MainWindowProbe::Ticks(window_).MsSinceStart();
      if (virtual_key == kFirstRow) starts.push_back(now);
      if (virtual_key == kLastRow) ends.push_back(now);
      const bool busy = starts.size() == 3 && virtual_key >= VirtualKey(Control::数字1) &&
                        virtual_key <= VirtualKey(Control::数字5);
      return busy ? 0x8000 : 0;
    }
    std::vector<int64_t> starts;  // ms since 时钟1 started
    std::vector<int64_t> ends;

   private:
    const MainWindow& window_;
  };
  BusyThirdTick keys(window_);
  window_.SetKeyboard(&keys);
  ASSERT_TRUE(testing::ProcessEventsUntil([&] { return keys.ends.size() >= 8; }, 10000));
  window_.SetKeyboard(&recorded_);
  EXPECT_EQ(Display(), "12345");

  const std::vector<int64_t>& starts = keys.starts;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    SCOPED_TRACE("tick " + std::to_string(i) + " at " + std::to_string(starts[i]) + " ms");
    if (i > 0) {
      EXPECT_GT(GridPoint(starts[i]), GridPoint(starts[i - 1])) << "two ticks on one grid point";
    }
    if (i == 3) {
      // Due since a grid point passed while the busy tick ran its five
      // pauses: it runs as soon as that tick has ended.
      EXPECT_GE(starts[3] - starts[2], 500) << "the busy tick was not busy";
      EXPECT_LT(starts[3] - starts[2], 500 + kLateMs) << "busy tick began at " << starts[2];
    } else {
      EXPECT_LT(Phase(starts[i]), kLateMs) << "off the grid";
    }
  }
  // One grid point after the other, but for the one passed over while busy;
  // two more may go by on a loaded machine. A longer period skips more.
  const int64_t span = GridPoint(starts.back()) - GridPoint(starts.front());
  EXPECT_LE(span, static_cast<int64_t>(starts.size()) - 1 + 1 + 2)
      << starts.size() << " ticks from " << starts.front() << " to " << starts.back() << " ms";
}

TEST_F(KeyboardMainWindowTest, QuietTickLeavesTheTimerUnarmed) {
  ASSERT_TRUE(GoesQuiet()) << "the idle window keeps its timer armed";
  const std::size_t ticks = Ticks();
  testing::ProcessEventsFor(3 * kTimerPeriodMs);
  EXPECT_FALSE(TimerActive());
  EXPECT_EQ(Ticks(), ticks) << "ticks ran with no key pressed";
  EXPECT_EQ(Display(), "0");
}

TEST_F(KeyboardMainWindowTest, APressRunsAtOnceWhereverTheGridStands) {
  struct Case {
    const char* name;
    bool another_key_held;  // so that 时钟1 ticks on its grid meanwhile
    int64_t phase_ms;       // of the press: where in the period it comes
  };
  const Case cases[] = {
      {"after a rest, early in the period", false, 20},
      {"after a rest, in the middle", false, 100},
      {"after a rest, just before a grid point", false, 170},
      {"while another key is held, early in the period", true, 20},
      {"while another key is held, in the middle", true, 100},
      {"while another key is held, just before a grid point", true, 170},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(GoesQuiet());
    window_.Form().SetText(Control::编辑框1, "1");
    // Keypad 9, held for less than the repeat delay: it runs once and keeps
    // the grid going.
    if (c.another_key_held) Press(Qt::Key_9);
    const std::string before = Display();
    ASSERT_TRUE(testing::ProcessEventsUntil([&] {
      const int64_t phase = Phase(MainWindowProbe::Ticks(window_).MsSinceStart());
      return phase >= c.phase_ms && phase < c.phase_ms + 20;
    }));
    QElapsedTimer pressed;
    pressed.start();
    Press(Qt::Key_7);
    // The digit's pause, in the press itself: no tick comes first.
    EXPECT_EQ(Display(), before + "7") << "the press waited";
    EXPECT_LT(pressed.elapsed(), 100 + kLateMs);
    EXPECT_TRUE(TimerActive()) << "no tick armed while the key is down";
    if (!c.another_key_held) {
      // Held on: the ticks fall on a grid that starts at the press.
      const std::size_t ticks = Ticks();
      ASSERT_TRUE(testing::ProcessEventsUntil([&] { return Ticks() >= ticks + 2; }, kReachMs));
      for (std::size_t i = ticks; i < ticks + 2; ++i) {
        EXPECT_EQ(GridPoint(recorded_.ticks[i]), static_cast<int64_t>(i - ticks + 1))
            << "tick at " << recorded_.ticks[i] << " ms";
        EXPECT_LT(Phase(recorded_.ticks[i]), kLateMs) << "tick at " << recorded_.ticks[i] << " ms";
      }
    }
    Release(Qt::Key_7);
    if (c.another_key_held) Release(Qt::Key_9);
    EXPECT_EQ(Settled(), before + "7") << "a press held under the repeat delay runs once";
  }
}

TEST_F(KeyboardMainWindowTest, HeldKeyTicksUntilItGoesUpOrTheWindowLosesActivation) {
  enum class Quieting { kRelease, kDeactivation };
  struct Case {
    const char* name;
    Quieting quieting;
    std::size_t most_ticks_after;  // before the timer stays unarmed
  };
  const Case cases[] = {
      // The next tick finds the key up and runs nothing.
      {"release", Quieting::kRelease, 1},
      // A tick may still run while the activation moves.
      {"deactivation", Quieting::kDeactivation, 2},
  };
  QWidget other;
  other.resize(50, 50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Activate(window_);
    ASSERT_TRUE(GoesQuiet());
    window_.Form().SetText(Control::编辑框1, "0");
    Press(Qt::Key_5);
    ASSERT_TRUE(Reaches("555")) << "held over three ticks; display " << Display();
    EXPECT_TRUE(TimerActive()) << "the ticks stopped while the key is down";

    const std::size_t ticks = Ticks();
    const std::string held = Display();
    if (c.quieting == Quieting::kRelease) {
      Release(Qt::Key_5);
    } else {
      Activate(other);
    }
    ASSERT_TRUE(GoesQuiet()) << "the ticks go on; display " << Display();
    EXPECT_GE(Ticks() - ticks, 1u) << "stopped without a tick that found the key state quiet";
    EXPECT_LE(Ticks() - ticks, c.most_ticks_after);
    if (c.quieting == Quieting::kRelease) {
      EXPECT_EQ(Display(), held) << "the tick after the release found the key down";
    }

    const std::size_t quiet_ticks = Ticks();
    const std::string quiet = Display();
    testing::ProcessEventsFor(kSettleMs);
    EXPECT_EQ(Ticks(), quiet_ticks) << "a tick ran after the timer went quiet";
    EXPECT_EQ(Display(), quiet);
    Release(Qt::Key_5);
  }
}

TEST_F(KeyboardMainWindowTest, KeysClicksAndAssistivePressesRunOnceEachInTheOrderTheyCame) {
  // Each input at its time from the start, sent by a timer: while a digit
  // pauses the timers wait, while backspace waits they fire and their input
  // waits in the window's order.
  enum class By { kKeypad, kClick, kAssistivePress };
  struct Input {
    int at_ms;
    By by;
    Control key;
  };
  struct Case {
    const char* name;
    std::string display;  // before the first input
    std::vector<Input> inputs;
    std::string shown;
  };
  const auto keypad = [](std::string_view typed, int every_ms) {
    std::vector<Input> inputs;
    int at = 0;
    for (const char c : typed) {
      inputs.push_back({at, By::kKeypad, c == '<' ? Control::退格 : core::DigitKey(c - '0')});
      at += every_ms;
    }
    return inputs;
  };
  const Case cases[] = {
      {"keypad 12<34<56<78 at 120 ms a key", "0", keypad("12<34<56<78", 120), "13578"},
      {"keypad 12<34<56<78 at 60 ms a key", "0", keypad("12<34<56<78", 60), "13578"},
      {"keypad 9<<12345<6 at 60 ms a key", "0", keypad("9<<12345<6", 60), "12346"},
      {"backspace, 3 and 4 clicked 20 ms apart on 12",
       "12",
       {{0, By::kClick, Control::退格},
        {20, By::kClick, Control::数字3},
        {40, By::kClick, Control::数字4}},
       "134"},
      {"2, 5 and a click on base 16 50 ms after the 5",
       "0",
       {{0, By::kKeypad, Control::数字2},
        {80, By::kKeypad, Control::数字5},
        {130, By::kClick, Control::十六进制}},
       "19"},
      {"three assistive presses at once",
       "0",
       {{0, By::kAssistivePress, Control::数字1},
        {0, By::kAssistivePress, Control::数字1},
        {0, By::kAssistivePress, Control::数字1}},
       "111"},
      {"assistive presses 50 ms apart, one during backspace's wait",
       "12",
       {{0, By::kAssistivePress, Control::退格},
        {50, By::kAssistivePress, Control::数字1},
        {100, By::kAssistivePress, Control::数字1}},
       "111"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(GoesQuiet());
    if (c.display != "0") window_.Form().SetText(Control::编辑框1, c.display);
    for (const Input& input : c.inputs) {
      QTimer::singleShot(input.at_ms, Qt::PreciseTimer, &window_, [this, input] {
        auto* button = Find<QPushButton>(window_, input.key);
        switch (input.by) {
          case By::kKeypad: {
            const int digit =
                input.key == Control::退格 ? -1 : core::KeyOf(input.key).character - '0';
            const Qt::Key key =
                digit < 0 ? Qt::Key_Backspace : static_cast<Qt::Key>(Qt::Key_0 + digit);
            const Qt::KeyboardModifiers modifiers = digit < 0 ? Qt::NoModifier : Qt::KeypadModifier;
            // Sent as the platform delivers them, one event each: QTest's key
            // functions would handle further events between press and release.
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
              QKeyEvent event(type, key, modifiers);
              QCoreApplication::sendEvent(window_.windowHandle(), &event);
            }
            break;
          }
          case By::kClick:
            QTest::mouseClick(button, Qt::LeftButton);
            break;
          case By::kAssistivePress:
            QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            break;
        }
      });
    }
    // Long enough for every input to have come and run.
    testing::ProcessEventsUntil([&] { return Display() == c.shown; },
                                c.inputs.back().at_ms + 100 * static_cast<int>(c.inputs.size()));
    EXPECT_EQ(Settled(), c.shown);
    core::SwitchBase(window_.Form(), core::Base::kDecimal);
    window_.Form().SetText(Control::编辑框1, "0");
  }
}

TEST_F(KeyboardMainWindowTest, DeleteClearsAndF5ToF8SwitchTheBaseOnEitherPage) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::string display, base_text;  // after the key
  };
  const Step steps[] = {
      {Qt::Key_F5, Qt::NoModifier, "FF", "16"},    {Qt::Key_F5, Qt::NoModifier, "FF", "16"},
      {Qt::Key_F7, Qt::NoModifier, "377", "8"},    {Qt::Key_F8, Qt::NoModifier, "11111111", "2"},
      {Qt::Key_F6, Qt::NoModifier, "255", "10"},   {Qt::Key_F6, Qt::NoModifier, "255", "10"},
      {Qt::Key_Delete, Qt::NoModifier, "0", "10"},
  };
  for (const int32_t page : {0, 1}) {
    SCOPED_TRACE("page " + std::to_string(page));
    window_.ShowPage(page);
    window_.Form().SetText(Control::编辑框1, "255");
    for (const Step& step : steps) {
      SCOPED_TRACE(Utf8(QKeySequence(step.key).toString()));
      Tap(step.key, step.modifiers);
      EXPECT_EQ(Display(), step.display);
      EXPECT_EQ(Text(Control::编辑框3), step.base_text);
    }
    EXPECT_EQ(window_.CurrentPage(), page) << "a key switched the page";
  }
  // Delete clears a pending operation too, from the keypad's decimal key
  // with Num Lock off as well.
  for (Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    Tap(Qt::Key_1);
    Tap(Qt::Key_Plus);
    ASSERT_EQ(window_.Form().SelectedIndex(), 0);
    Tap(Qt::Key_Delete, modifiers);
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(window_.Form().SelectedIndex(), -1);
  }
  EXPECT_EQ(Settled(), "0");
}

}  // namespace
}  // namespace quorvix::ui
