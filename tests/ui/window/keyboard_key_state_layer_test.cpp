// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The key-state layer on a Qt window with the kinds of controls the calculator
// has: the Qt key events it maps, presses counted between answers, activation,
// and that no focused control hides a key from it or loses one to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "core/key_catalogue.h"
#include "ui/window/key_state_layer.h"

namespace quorvix::ui {
namespace {

using core::Control;

constexpr int32_t VirtualKey(Control key) { return core::KeyOf(key).virtual_key; }

constexpr int32_t kNumpad1 = VirtualKey(Control::数字1);
constexpr int32_t kNumpad5 = VirtualKey(Control::数字5);

// The calculator's control kinds on one top-level window, and a second
// window that can take the activation away from it.
class KeyStateLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    edit_ = new QLineEdit("10", &window_);
    read_only_ = new QLineEdit("0", &window_);
    read_only_->setReadOnly(true);
    combo_ = new QComboBox(&window_);
    combo_->addItems({"+", "-", "*", "/"});
    button_ = new QPushButton("7", &window_);
    for (QWidget* child : {static_cast<QWidget*>(edit_), static_cast<QWidget*>(read_only_),
                           static_cast<QWidget*>(combo_), static_cast<QWidget*>(button_)}) {
      layout->addWidget(child);
    }
    window_.show();
    other_.resize(50, 50);
    layer_ = std::make_unique<KeyStateLayer>(&window_);
    Activate(window_);
    button_->setFocus();
  }

  static void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void ActivateOther() {
    Activate(other_);
    ASSERT_FALSE(window_.isActiveWindow());
  }

  // A key event as the platform delivers it: to the window, which passes it
  // on to the focused control.
  void Send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scan_code = 0,
            bool auto_repeat = false) {
    QKeyEvent event(type, key, modifiers, scan_code, 0, 0, QString(), auto_repeat);
    QCoreApplication::sendEvent(window_.windowHandle(), &event);
  }
  void Tap(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(window_.windowHandle(), key, modifiers);
    QTest::keyRelease(window_.windowHandle(), key, modifiers);
  }

  // The codes that answer non-zero now, each asked once.
  std::vector<int32_t> Answering() {
    std::vector<int32_t> codes;
    for (int32_t code = 0; code < 256; ++code) {
      if (layer_->GetAsyncKeyState(code) != 0) codes.push_back(code);
    }
    return codes;
  }

  QWidget window_;
  QWidget other_;
  QLineEdit* edit_ = nullptr;
  QLineEdit* read_only_ = nullptr;
  QComboBox* combo_ = nullptr;
  QPushButton* button_ = nullptr;
  std::unique_ptr<KeyStateLayer> layer_;
};

TEST_F(KeyStateLayerTest, MapsQtKeysToPolledVirtualKeyCodes) {
  struct Case {
    std::string name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<int32_t> codes;  // what answers after one tap
    quint32 scan_code = 0;       // the X keycode, where the case needs one
  };
  const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
  std::vector<Case> cases;
  for (int digit = 0; digit <= 9; ++digit) {
    const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit);
    cases.push_back(
        {"keypad " + std::to_string(digit), key, keypad, {VirtualKey(core::DigitKey(digit))}});
    cases.push_back({"digit row " + std::to_string(digit), key, Qt::NoModifier, {}});
  }
  const std::vector<Case> others = {
      {"keypad multiply", Qt::Key_Asterisk, keypad, {VirtualKey(Control::乘号)}},
      {"keypad add", Qt::Key_Plus, keypad, {VirtualKey(Control::加号)}},
      {"keypad subtract", Qt::Key_Minus, keypad, {VirtualKey(Control::减号)}},
      {"keypad decimal", Qt::Key_Period, keypad, {VirtualKey(Control::小数点)}},
      {"keypad decimal typing a comma", Qt::Key_Comma, keypad, {VirtualKey(Control::小数点)}},
      {"keypad decimal typing a plain point",
       Qt::Key_Period,
       Qt::NoModifier,
       {VirtualKey(Control::小数点)},
       91},
      {"keypad decimal typing a plain comma",
       Qt::Key_Comma,
       Qt::NoModifier,
       {VirtualKey(Control::小数点)},
       91},
      {"keypad decimal typing the Arabic separator",
       static_cast<Qt::Key>(0x066B),
       Qt::NoModifier,
       {VirtualKey(Control::小数点)},
       91},
      {"keypad decimal without Num Lock (Delete)", Qt::Key_Delete, keypad, {}, 91},
      {"main period", Qt::Key_Period, Qt::NoModifier, {}, 60},
      {"main comma", Qt::Key_Comma, Qt::NoModifier, {}, 59},
      {"keypad divide", Qt::Key_Slash, keypad, {VirtualKey(Control::除号)}},
      {"keypad Enter", Qt::Key_Enter, keypad, {VirtualKey(Control::等号)}},
      {"Return", Qt::Key_Return, Qt::NoModifier, {VirtualKey(Control::等号)}},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, {VirtualKey(Control::退格)}},
      {"Shift+Backspace", Qt::Key_Backspace, Qt::ShiftModifier, {VirtualKey(Control::退格)}},
      {"Ctrl+keypad 5", Qt::Key_5, keypad | Qt::ControlModifier, {kNumpad5}},
      {"main plus", Qt::Key_Plus, Qt::ShiftModifier, {}},
      {"main minus", Qt::Key_Minus, Qt::NoModifier, {}},
      {"main asterisk", Qt::Key_Asterisk, Qt::ShiftModifier, {}},
      {"main slash", Qt::Key_Slash, Qt::NoModifier, {}},
      {"main period", Qt::Key_Period, Qt::NoModifier, {}},
      {"main equals", Qt::Key_Equal, Qt::NoModifier, {}},
      {"keypad 1 without Num Lock (End)", Qt::Key_End, keypad, {}},
      {"keypad point without Num Lock (Delete)", Qt::Key_Delete, keypad, {}},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, {}},
      {"letter A", Qt::Key_A, Qt::NoModifier, {}},
  };
  cases.insert(cases.end(), others.begin(), others.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit_->setFocus();
    if (c.scan_code == 0) {
      Tap(c.key, c.modifiers);
    } else {
      Send(QEvent::KeyPress, c.key, c.modifiers, c.scan_code);
      Send(QEvent::KeyRelease, c.key, c.modifiers, c.scan_code);
    }
    EXPECT_EQ(Answering(), c.codes);
    EXPECT_EQ(Answering(), std::vector<int32_t>{}) << "one press answers once";
  }
}

TEST_F(KeyStateLayerTest, CodesOutsideTheTableNeverAnswer) {
  for (int32_t code : {-1, 0, 0x41, 0x1B, 256, 1000, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(::testing::Message() << "code " << code);
    EXPECT_EQ(layer_->GetAsyncKeyState(code), 0);
  }
}

TEST_F(KeyStateLayerTest, CountsPressesBetweenAnswersAndHeldKeys) {
  enum class Do { kPress, kRelease, kRepeat, kAsk, kActivateOther, kActivateWindow };
  struct Step {
    Do action;
    bool answers = false;  // for kAsk: whether the answer is non-zero
    Qt::Key key = Qt::Key_5;
    quint32 scan_code = 0;
  };
  struct Case {
    const char* name;
    int32_t virtual_key;
    std::vector<Step> steps;
  };
  const Step press{Do::kPress};
  const Step release{Do::kRelease};
  const Step repeat{Do::kRepeat};  // an auto-repeat release and press pair
  const Step yes{Do::kAsk, true};
  const Step no{Do::kAsk, false};
  const Step away{Do::kActivateOther};
  const Step back{Do::kActivateWindow};
  const Case cases[] = {
      {"QuickTapBetweenAnswersCountsOnce", kNumpad5, {press, release, yes, no, no}},
      {"DoubleTapBetweenAnswersCountsTwice",
       kNumpad5,
       {press, release, press, release, yes, yes, no}},
      {"HeldKeyAnswersUntilReleased", kNumpad5, {press, yes, yes, yes, release, no}},
      {"ReleaseBeforeThePressIsAnsweredStillAnswersOnce", kNumpad5, {press, yes, release, no}},
      {"AutoRepeatAddsNoPressAndKeepsTheKeyDown",
       kNumpad5,
       {press, repeat, repeat, repeat, yes, yes, release, no}},
      {"TapThenHoldAnswersForBoth", kNumpad5, {press, release, press, yes, yes, yes, release, no}},
      {"PressesWhileAnotherWindowIsActiveDoNotCount",
       kNumpad5,
       {away, press, release, press, no, back, no, release, no}},
      {"LosingActivationClearsPressesAndHeldKeys",
       kNumpad5,
       {press, release, press, away, no, back, no, release, no}},
      {"KeypadOneReleasedAsEndAfterNumLockChanged",
       kNumpad1,
       {{Do::kPress, false, Qt::Key_1, 87}, yes, yes, {Do::kRelease, false, Qt::Key_End, 87}, no}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int step_number = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(::testing::Message() << "step " << ++step_number);
      switch (step.action) {
        case Do::kPress:
          Send(QEvent::KeyPress, step.key, Qt::KeypadModifier, step.scan_code);
          break;
        case Do::kRelease:
          Send(QEvent::KeyRelease, step.key, Qt::KeypadModifier, step.scan_code);
          break;
        case Do::kRepeat:
          Send(QEvent::KeyRelease, step.key, Qt::KeypadModifier, step.scan_code, true);
          Send(QEvent::KeyPress, step.key, Qt::KeypadModifier, step.scan_code, true);
          break;
        case Do::kAsk:
          EXPECT_EQ(layer_->GetAsyncKeyState(c.virtual_key) != 0, step.answers);
          break;
        case Do::kActivateOther:
          ActivateOther();
          break;
        case Do::kActivateWindow:
          Activate(window_);
          break;
      }
    }
    EXPECT_EQ(Answering(), std::vector<int32_t>{}) << "nothing left over";
  }
}

TEST_F(KeyStateLayerTest, NoFocusedControlHidesAKeyFromTheLayer) {
  // Each press and release passes the window and then the focused control and
  // its parents; the layer must see each exactly once whoever accepts it.
  struct Case {
    const char* name;
    QWidget* focus;
  };
  const Case cases[] = {
      {"editable line edit", edit_}, {"read-only line edit", read_only_}, {"combo box", combo_},
      {"push button", button_},      {"window itself", &window_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.focus->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), c.focus);
    for (Qt::Key key : {Qt::Key_5, Qt::Key_Plus, Qt::Key_Enter}) {
      QTest::keyPress(window_.windowHandle(), key, Qt::KeypadModifier);
      EXPECT_NE(Answering(), std::vector<int32_t>{}) << "press seen";
      EXPECT_NE(Answering(), std::vector<int32_t>{}) << "still held";
      QTest::keyRelease(window_.windowHandle(), key, Qt::KeypadModifier);
      EXPECT_EQ(Answering(), std::vector<int32_t>{}) << "release seen";
    }
    QTest::keyPress(window_.windowHandle(), Qt::Key_Backspace);
    QTest::keyRelease(window_.windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(Answering(), std::vector<int32_t>{VirtualKey(Control::退格)});
    EXPECT_EQ(Answering(), std::vector<int32_t>{});
  }
}

TEST_F(KeyStateLayerTest, KeysStillReachTheFocusedControl) {
  edit_->setFocus();
  edit_->setCursorPosition(2);
  Tap(Qt::Key_5, Qt::KeypadModifier);
  Tap(Qt::Key_Period, Qt::KeypadModifier);
  Tap(Qt::Key_Backspace, Qt::NoModifier);
  EXPECT_EQ(edit_->text(), "105") << "typed into the box as without the layer";
  EXPECT_EQ(Answering(), (std::vector<int32_t>{VirtualKey(Control::退格), kNumpad5,
                                               VirtualKey(Control::小数点)}));

  combo_->setFocus();
  combo_->setCurrentIndex(0);
  Tap(Qt::Key_Down, Qt::NoModifier);
  EXPECT_EQ(combo_->currentIndex(), 1) << "arrow keys still move the selection";
}

}  // namespace
}  // namespace quorvix::ui
