// The keyboard on the real main window, offscreen: the key-state layer as
// start-up installs it, the real 200 ms timer and the form on the widgets.
// Key events go to the window as the platform delivers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/control.h"
#include "tests/ui/window_test_support.h"
#include "ui/key_state_layer.h"
#include "ui/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;
using testing::NameOf;
using testing::Utf8;

// Three ticks: a key counted twice, or held down by a lost release, shows.
constexpr int kSettleMs = 600;
constexpr int kReachMs = 3000;

class KeyboardMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.SetKeyState(&layer_);
    window_.Run();
    Activate(window_);
  }
  void TearDown() override { window_.SetKeyState(nullptr); }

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

  std::string Text(Control box) { return window_.form().Text(box).c_str(); }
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

  MainWindow window_;
  KeyStateLayer layer_{&window_};
};

TEST_F(KeyboardMainWindowTest, KeypadBackspaceAndEnterComputeThroughTheTimer) {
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

TEST_F(KeyboardMainWindowTest, TickDueDuringBackspaceWaitRunsWholeInsideIt) {
  // In its first tick it reports keypad 1, 2 and 3 (300 ms of pauses, so the
  // next tick falls due) and Backspace; later ticks report nothing. Every
  // query is recorded.
  class FirstTickKeys : public KeyState {
   public:
    int32_t GetAsyncKeyState(int32_t virtual_key) override {
      asked.push_back(virtual_key);
      const bool first_tick = asked.size() <= 13;
      const bool reported =
          virtual_key == 0x61 || virtual_key == 0x62 || virtual_key == 0x63 || virtual_key == 0x08;
      return first_tick && reported ? 0x8000 : 0;
    }
    std::vector<int32_t> asked;
  };
  constexpr std::array<int32_t, 17> kOrder = {0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
                                              0x69, 0x6A, 0x6B, 0x08, 0x6D, 0x6F, 0x0D, 0x6E};
  FirstTickKeys keys;
  window_.SetKeyState(&keys);
  ASSERT_TRUE(testing::ProcessEventsUntil([&] { return keys.asked.size() >= 3 * kOrder.size(); }));
  window_.SetKeyState(&layer_);

  // Rows 1 to 13 of the first tick, then a whole tick inside backspace's wait;
  // the first tick goes on with row 14 only after the wait.
  const std::vector<int32_t> asked(keys.asked.begin(), keys.asked.begin() + 30);
  std::vector<int32_t> expected(kOrder.begin(), kOrder.begin() + 13);
  expected.insert(expected.end(), kOrder.begin(), kOrder.end());
  EXPECT_EQ(asked, expected);
  EXPECT_EQ(Display(), "12") << "3 entered, then removed by the backspace";
}

TEST_F(KeyboardMainWindowTest, HeldBackspaceNestsTicksOnlyToABoundedDepth) {
  // Backspace held for good, with ticks every 10 ms: every tick falls due
  // inside the wait of the one before. A tick begins with the query of the
  // first row and ends with the query of the last.
  class HeldBackspace : public KeyState {
   public:
    int32_t GetAsyncKeyState(int32_t virtual_key) override {
      if (virtual_key == 0x60) deepest = std::max(deepest, ++depth);
      // Unguarded, the nesting would never end: let go well past the bound.
      if (depth > 2 * MainWindow::kMaxNestedTicks) held = false;
      if (virtual_key == 0x6E) --depth;
      return virtual_key == 0x08 && held ? 0x8000 : 0;
    }
    int32_t depth = 0;
    int32_t deepest = 0;
    bool held = true;
  };
  HeldBackspace keys;
  window_.SetKeyState(&keys);
  window_.Timer()->setInterval(10);
  ASSERT_TRUE(testing::ProcessEventsUntil(
      [&] { return keys.deepest >= MainWindow::kMaxNestedTicks; }, 10000))
      << "deepest " << keys.deepest;
  testing::ProcessEventsFor(1000);
  keys.held = false;
  ASSERT_TRUE(testing::ProcessEventsUntil([&] { return keys.depth == 0; }, 10000))
      << "the nested ticks unwind once the key is up; depth " << keys.depth;
  EXPECT_EQ(keys.deepest, MainWindow::kMaxNestedTicks);
  window_.SetKeyState(&layer_);
}

}  // namespace
}  // namespace quorvix::ui
