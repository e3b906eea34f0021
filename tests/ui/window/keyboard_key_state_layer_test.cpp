// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The key-state layer on a Qt window with the kinds of controls the calculator
// has, on a clock and a platform key state of the test's own: the Qt key
// events it maps (keypad and main keyboard), presses answered once and in
// order, the repeat delay of a held key, activation, and that no focused
// control hides a key from it or loses one to it.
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
#include <optional>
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
    MakeLayer();
    Activate(window_);
    button_->setFocus();
  }

  // A new layer on the test's clock and key state, on a platform that reports
  // a release and a press of one key in the same millisecond as a repeat pair
  // (X11) or one that makes its repeats itself (Wayland).
  void MakeLayer(bool same_millisecond_pairs_look_like_repeats = true) {
    layer_ = nullptr;
    layer_ = std::make_unique<KeyStateLayer>(
        &window_, KeyStateLayer::Platform{
                      .now_ms = [this] { return now_ms_; },
                      .key_down = [this](uint32_t) { return server_down_; },
                      .decimal_key_types_comma = [this] { return decimal_types_comma_; },
                      .same_millisecond_pairs_look_like_repeats =
                          same_millisecond_pairs_look_like_repeats,
                  });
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
            bool auto_repeat = false, const QString& text = QString()) {
    QKeyEvent event(type, key, modifiers, scan_code, 0, 0, text, auto_repeat);
    event.setTimestamp(static_cast<quint64>(now_ms_));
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

  int64_t now_ms_ = 1000;
  std::optional<bool> server_down_;  // the platform's own key state: none
  std::optional<bool> decimal_types_comma_ = false;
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
    QString text;                // what the key types
    std::vector<int32_t> codes;  // what answers after one tap
    quint32 scan_code = 0;       // the X keycode, where the case needs one
    bool comma_layout = false;   // the keypad's decimal key types a comma
  };
  const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const int32_t point = VirtualKey(Control::小数点);
  std::vector<Case> cases;
  for (int digit = 0; digit <= 9; ++digit) {
    const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit);
    const QString typed = QString::number(digit);
    const std::vector<int32_t> code = {VirtualKey(core::DigitKey(digit))};
    cases.push_back({"keypad " + std::to_string(digit), key, keypad, typed, code});
    cases.push_back({"digit row " + std::to_string(digit), key, Qt::NoModifier, typed, code});
    // A layout that puts the digits on the shifted level (French).
    cases.push_back({"shifted digit row " + std::to_string(digit), key, shift, typed, code});
  }
  const char* const letters = "ABCDEF";
  for (int i = 0; i < 6; ++i) {
    const auto key = static_cast<Qt::Key>(Qt::Key_A + i);
    const std::vector<int32_t> code = {0x41 + i};
    cases.push_back({std::string("lower-case ") + letters[i], key, Qt::NoModifier,
                     QString(QChar(letters[i])).toLower(), code});
    cases.push_back({std::string("upper-case ") + letters[i], key, shift,
                     QString(QChar(letters[i])), code});
  }
  const std::vector<Case> others = {
      {"keypad multiply", Qt::Key_Asterisk, keypad, "*", {VirtualKey(Control::乘号)}},
      {"keypad add", Qt::Key_Plus, keypad, "+", {VirtualKey(Control::加号)}},
      {"keypad subtract", Qt::Key_Minus, keypad, "-", {VirtualKey(Control::减号)}},
      {"keypad decimal", Qt::Key_Period, keypad, ".", {point}},
      {"keypad decimal typing a comma", Qt::Key_Comma, keypad, ",", {point}},
      {"keypad decimal typing a plain point", Qt::Key_Period, Qt::NoModifier, ".", {point}, 91},
      {"keypad decimal typing a plain comma", Qt::Key_Comma, Qt::NoModifier, ",", {point}, 91},
      {"keypad decimal typing the Arabic separator",
       static_cast<Qt::Key>(0x066B),
       Qt::NoModifier,
       QString(QChar(0x066B)),
       {point},
       91},
      {"keypad decimal without Num Lock (Delete)", Qt::Key_Delete, keypad, "\x7f", {}, 91},
      {"main period", Qt::Key_Period, Qt::NoModifier, ".", {point}, 60},
      {"main comma where the keypad types a point", Qt::Key_Comma, Qt::NoModifier, ",", {}, 59},
      {"main comma where the keypad types a comma",
       Qt::Key_Comma,
       Qt::NoModifier,
       ",",
       {point},
       59,
       true},
      {"keypad divide", Qt::Key_Slash, keypad, "/", {VirtualKey(Control::除号)}},
      {"keypad Enter", Qt::Key_Enter, keypad, "\r", {VirtualKey(Control::等号)}},
      {"Return", Qt::Key_Return, Qt::NoModifier, "\r", {VirtualKey(Control::等号)}},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", {VirtualKey(Control::退格)}},
      {"Shift+Backspace", Qt::Key_Backspace, shift, "\b", {VirtualKey(Control::退格)}},
      {"Ctrl+keypad 5", Qt::Key_5, keypad | Qt::ControlModifier, "5", {kNumpad5}},
      {"main plus with Shift", Qt::Key_Plus, shift, "+", {VirtualKey(Control::加号)}},
      {"main plus on a key of its own", Qt::Key_Plus, Qt::NoModifier, "+",
       {VirtualKey(Control::加号)}},
      {"main minus", Qt::Key_Minus, Qt::NoModifier, "-", {VirtualKey(Control::减号)}},
      {"main asterisk", Qt::Key_Asterisk, shift, "*", {VirtualKey(Control::乘号)}},
      {"main slash", Qt::Key_Slash, Qt::NoModifier, "/", {VirtualKey(Control::除号)}},
      {"main slash with Shift (German)", Qt::Key_Slash, shift, "/", {VirtualKey(Control::除号)}},
      {"main equals", Qt::Key_Equal, Qt::NoModifier, "=", {VirtualKey(Control::等号)}},
      {"Ctrl+C copies, types no C", Qt::Key_C, Qt::ControlModifier, "\x03", {}},
      {"Alt+5 is no digit", Qt::Key_5, Qt::AltModifier, "5", {}},
      {"letter G", Qt::Key_G, Qt::NoModifier, "g", {}},
      {"space", Qt::Key_Space, Qt::NoModifier, " ", {}},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", {}},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", {}},
      {"keypad 1 without Num Lock (End)", Qt::Key_End, keypad, QString(), {}},
      {"keypad point without Num Lock (Delete)", Qt::Key_Delete, keypad, "\x7f", {}},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", {}},
      {"e acute typed on the French 2 key", Qt::Key_Eacute, Qt::NoModifier, "\u00e9", {}},
  };
  cases.insert(cases.end(), others.begin(), others.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    decimal_types_comma_ = c.comma_layout;
    MakeLayer();
    edit_->setFocus();
    Send(QEvent::KeyPress, c.key, c.modifiers, c.scan_code, false, c.text);
    Send(QEvent::KeyRelease, c.key, c.modifiers, c.scan_code, false, c.text);
    EXPECT_EQ(Answering(), c.codes);
    EXPECT_EQ(Answering(), std::vector<int32_t>{}) << "one press answers once";
  }
}

TEST_F(KeyStateLayerTest, TheLayoutTellsWhetherTheMainCommaIsThePoint) {
  // The platform cannot tell at first; what the keypad's decimal key types
  // decides.
  decimal_types_comma_ = std::nullopt;
  MakeLayer(false);
  const int32_t point = VirtualKey(Control::小数点);
  auto tap = [this](Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 scan_code,
                    const char* text) {
    Send(QEvent::KeyPress, key, modifiers, scan_code, false, text);
    Send(QEvent::KeyRelease, key, modifiers, scan_code, false, text);
    return Answering();
  };
  EXPECT_EQ(tap(Qt::Key_Comma, Qt::NoModifier, 59, ","), std::vector<int32_t>{}) << "unknown yet";
  EXPECT_EQ(tap(Qt::Key_Comma, Qt::KeypadModifier, 91, ","), std::vector<int32_t>{point});
  EXPECT_EQ(tap(Qt::Key_Comma, Qt::NoModifier, 59, ","), std::vector<int32_t>{point});
  EXPECT_EQ(tap(Qt::Key_Period, Qt::KeypadModifier, 91, "."), std::vector<int32_t>{point});
  EXPECT_EQ(tap(Qt::Key_Comma, Qt::NoModifier, 59, ","), std::vector<int32_t>{}) << "point layout";
  // Where the platform tells, it is asked at each comma: the layout may change.
  decimal_types_comma_ = true;
  EXPECT_EQ(tap(Qt::Key_Comma, Qt::NoModifier, 59, ","), std::vector<int32_t>{point});
  decimal_types_comma_ = false;
  EXPECT_EQ(tap(Qt::Key_Comma, Qt::NoModifier, 59, ","), std::vector<int32_t>{});
}

TEST_F(KeyStateLayerTest, CodesOutsideTheTableNeverAnswer) {
  for (int32_t code : {-1, 0, 0x47, 0x1B, 256, 1000, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(::testing::Message() << "code " << code);
    EXPECT_EQ(layer_->GetAsyncKeyState(code), 0);
  }
}

TEST_F(KeyStateLayerTest, AnswersEachPressOnceAndAHeldKeyAfterTheRepeatDelay) {
  enum class Do {
    kPress,
    kRelease,
    kRepeat,
    kRepeatStamped,  // a repeat pair stamped ms after the press, delivered now
    kAsk,
    kWait,
    kServer,
    kActivateOther,
    kActivateWindow
  };
  struct Step {
    Do action;
    bool answers = false;  // kAsk: whether the answer is non-zero
    Qt::Key key = Qt::Key_5;
    quint32 scan_code = 0;
    int64_t ms = 0;             // kWait: how long
    std::size_t presses = 0;    // kAsk: the presses answered; none: a held run
    std::optional<bool> server = {};  // kServer: the platform's key state
  };
  struct Case {
    const char* name;
    int32_t virtual_key;
    std::vector<Step> steps;
  };
  const Step press{Do::kPress, false, Qt::Key_5, 77};
  const Step release{Do::kRelease, false, Qt::Key_5, 77};
  const Step repeat{Do::kRepeat, false, Qt::Key_5, 77};  // an auto-repeat release and press pair
  const Step once{.action = Do::kAsk, .answers = true, .presses = 1};
  const Step twice{.action = Do::kAsk, .answers = true, .presses = 2};
  const Step held{.action = Do::kAsk, .answers = true};
  const Step no{Do::kAsk, false};
  const Step wait_200{.action = Do::kWait, .ms = 200};
  const Step wait_300{.action = Do::kWait, .ms = 300};
  const Step away{Do::kActivateOther};
  const Step back{Do::kActivateWindow};
  const Case cases[] = {
      {"QuickTapBetweenAnswersCountsOnce", kNumpad5, {press, release, once, no, no}},
      {"DoubleTapBetweenAnswersAnswersBothAtOnce", kNumpad5, {press, release, press, release, twice, no}},
      {"HeldKeyRepeatsOnlyAfter500Ms",
       kNumpad5,
       {press, once, wait_200, no, wait_200, no, {.action = Do::kWait, .ms = 100}, held, held,
        wait_200, held, release, no}},
      {"PressHeld300MsAnswersOnce", kNumpad5, {press, once, wait_300, no, release, wait_300, no}},
      {"ReleaseBeforeThePressIsAnsweredStillAnswersOnce", kNumpad5, {press, wait_300, release, once, no}},
      {"AutoRepeatAddsNoPressAndKeepsTheKeyDown",
       kNumpad5,
       {press, once, wait_300, wait_300, repeat, repeat, repeat, held, release, no}},
      // Qt's reading of a release and a press in one millisecond.
      {"RepeatRightAfterThePressIsATapTap",
       kNumpad5,
       {press, repeat, release, twice, wait_300, wait_300, no}},
      // Repeats that come in right after a press delivered late (a busy
      // thread) stay repeats: their server time is late.
      {"RepeatComingInRightAfterALatePressIsARepeat",
       kNumpad5,
       {press, {.action = Do::kRepeatStamped, .ms = 700}, once, no, release, no}},
      // (A release and a press in one millisecond this late would be a repeat.)
      {"TapThenHoldRepeatsFromTheSecondPress",
       kNumpad5,
       {press, wait_300, release, {.action = Do::kWait, .ms = 1}, press, twice, wait_300, no,
        wait_300, held, release, no}},
      {"ReleaseTheServerKnowsEndsTheRepeat",
       kNumpad5,
       {press, once, wait_300, wait_300, {.action = Do::kServer, .server = true}, held,
        {.action = Do::kServer, .server = false}, no, no}},
      {"PressesWhileAnotherWindowIsActiveDoNotCount",
       kNumpad5,
       {away, press, release, press, no, back, no, wait_300, wait_300, no, release, no}},
      {"LosingActivationClearsPressesAndHeldKeys",
       kNumpad5,
       {press, release, press, away, no, back, no, wait_300, wait_300, no, release, no}},
      {"KeypadOneReleasedAsEndAfterNumLockChanged",
       kNumpad1,
       {{Do::kPress, false, Qt::Key_1, 87}, once, wait_300, wait_300, held,
        {Do::kRelease, false, Qt::Key_End, 87}, no}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_down_ = std::nullopt;
    int64_t press_stamp = 0;
    int step_number = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(::testing::Message() << "step " << ++step_number);
      switch (step.action) {
        case Do::kPress:
          press_stamp = now_ms_;
          Send(QEvent::KeyPress, step.key, Qt::KeypadModifier, step.scan_code);
          break;
        case Do::kRelease:
          Send(QEvent::KeyRelease, step.key, Qt::KeypadModifier, step.scan_code);
          break;
        case Do::kRepeat:
          Send(QEvent::KeyRelease, step.key, Qt::KeypadModifier, step.scan_code, true);
          Send(QEvent::KeyPress, step.key, Qt::KeypadModifier, step.scan_code, true);
          break;
        case Do::kRepeatStamped: {
          const auto stamp = static_cast<quint64>(press_stamp + step.ms);
          for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent event(type, Qt::Key_5, Qt::KeypadModifier, 77, 0, 0, QString(), true);
            event.setTimestamp(stamp);
            QCoreApplication::sendEvent(window_.windowHandle(), &event);
          }
          break;
        }
        case Do::kAsk: {
          EXPECT_EQ(layer_->GetAsyncKeyState(c.virtual_key) != 0, step.answers);
          if (!step.answers) break;
          const KeyRuns runs = layer_->LastRuns(c.virtual_key);
          EXPECT_EQ(runs.held, step.presses == 0);
          EXPECT_EQ(runs.presses.size(), step.presses);
          break;
        }
        case Do::kWait:
          now_ms_ += step.ms;
          break;
        case Do::kServer:
          server_down_ = step.server;
          break;
        case Do::kActivateOther:
          ActivateOther();
          break;
        case Do::kActivateWindow:
          Activate(window_);
          break;
      }
    }
    now_ms_ += 1000;
    EXPECT_EQ(Answering(), std::vector<int32_t>{}) << "nothing left over";
  }
}

TEST_F(KeyStateLayerTest, WhereQtMakesTheRepeatsItselfARepeatIsNeverAPress) {
  // On Wayland Qt stamps its repeats with the press's time.
  MakeLayer(false);
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 77);
  now_ms_ += 600;
  for (int i = 0; i < 3; ++i) {
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
      QKeyEvent event(type, Qt::Key_5, Qt::KeypadModifier, 77, 0, 0, QString(), true);
      event.setTimestamp(static_cast<quint64>(now_ms_ - 600));
      QCoreApplication::sendEvent(window_.windowHandle(), &event);
    }
  }
  ASSERT_NE(layer_->GetAsyncKeyState(kNumpad5), 0);
  EXPECT_EQ(layer_->LastRuns(kNumpad5).presses.size(), 1U) << "the repeats added presses";
  Send(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, 77);
  EXPECT_EQ(Answering(), std::vector<int32_t>{});
}

TEST_F(KeyStateLayerTest, AnUnflaggedRepeatPairOnX11KeepsTheKeyHeld) {
  // Qt missed the pair (the press was not yet queued behind the release): a
  // release and a press in one millisecond, 600 ms after the press.
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 77);
  ASSERT_EQ(Answering(), std::vector<int32_t>{kNumpad5});
  now_ms_ += 600;
  Send(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, 77);
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 77);
  ASSERT_EQ(Answering(), std::vector<int32_t>{kNumpad5});
  EXPECT_TRUE(layer_->LastRuns(kNumpad5).held) << "the pair made a new press";
  EXPECT_TRUE(layer_->LastRuns(kNumpad5).presses.empty());
  // The same pair a few milliseconds after the press is a tool typing twice.
  now_ms_ += 50;
  Send(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, 77);
  now_ms_ += 20;
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 77);
  now_ms_ += 20;
  Send(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, 77);
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 77);
  ASSERT_EQ(Answering(), std::vector<int32_t>{kNumpad5});
  EXPECT_EQ(layer_->LastRuns(kNumpad5).presses.size(), 2U);
}

TEST_F(KeyStateLayerTest, NumbersThePressesInTheOrderTheyWereMade) {
  // 5, 3, 5 between two answers: 5 answers presses 1 and 3, 3 press 2.
  for (Qt::Key key : {Qt::Key_5, Qt::Key_3, Qt::Key_5}) {
    Send(QEvent::KeyPress, key, Qt::KeypadModifier);
    Send(QEvent::KeyRelease, key, Qt::KeypadModifier);
  }
  const int32_t numpad3 = VirtualKey(Control::数字3);
  ASSERT_NE(layer_->GetAsyncKeyState(numpad3), 0);
  ASSERT_NE(layer_->GetAsyncKeyState(kNumpad5), 0);
  const std::vector<uint64_t> threes = layer_->LastRuns(numpad3).presses;
  const std::vector<uint64_t> fives = layer_->LastRuns(kNumpad5).presses;
  ASSERT_EQ(threes.size(), 1U);
  ASSERT_EQ(fives.size(), 2U);
  EXPECT_LT(fives[0], threes[0]);
  EXPECT_LT(threes[0], fives[1]);
  EXPECT_FALSE(layer_->LastRuns(kNumpad5).held);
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
      EXPECT_EQ(Answering(), std::vector<int32_t>{}) << "held, but not yet for the repeat delay";
      now_ms_ += KeyStateLayer::kRepeatDelayMs;
      EXPECT_NE(Answering(), std::vector<int32_t>{}) << "held past the repeat delay";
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
