// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard on Qt's key events, on a Qt window with the kinds of controls
// the calculator has, on a clock and a platform key state of the test's own:
// the Qt key events it maps (keypad, main keyboard, Delete and the function
// keys), presses announced once and in order, the repeat delay of a held key,
// activation, and that no focused control hides a key from it or loses one to
// it.
#include "ui/window/qt_keyboard.h"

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
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/key_catalogue.h"

namespace quorvix::ui {
namespace {

using core::Control;

constexpr int32_t VirtualKey(Control key) { return core::KeyOf(key).virtual_key; }

constexpr int32_t kNumpad1 = VirtualKey(Control::数字1);
constexpr int32_t kNumpad5 = VirtualKey(Control::数字5);

// The calculator's control kinds on one top-level window, and a second
// window that can take the activation away from it.
class QtKeyboardTest : public ::testing::Test {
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
    MakeKeyboard();
    Activate(window_);
    button_->setFocus();
  }

  // A new keyboard on the test's clock and key state, on a platform that reports
  // a release and a press of one key in the same millisecond as a repeat pair
  // (X11) or one that makes its repeats itself (Wayland). Its presses are
  // kept in announced_.
  void MakeKeyboard(bool same_millisecond_pairs_look_like_repeats = true) {
    keyboard_ = nullptr;
    keyboard_ = std::make_unique<QtKeyboard>(
        window_,
        QtKeyboard::Platform{
            .now_ms = [this] { return now_ms_; },
            .key_down = [this](uint32_t) { return server_down_; },
            .same_millisecond_pairs_look_like_repeats = same_millisecond_pairs_look_like_repeats,
        });
    keyboard_->SetPressHandler([this](int32_t code) { announced_.push_back(code); });
    announced_.clear();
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

  // The codes of the presses announced since the last look, in order.
  std::vector<int32_t> Announced() { return std::exchange(announced_, {}); }

  // The codes that answer non-zero now, each asked once.
  std::vector<int32_t> Answering() {
    std::vector<int32_t> codes;
    for (int32_t code = 0; code < 256; ++code) {
      if (keyboard_->GetAsyncKeyState(code) != 0) codes.push_back(code);
    }
    return codes;
  }

  int64_t now_ms_ = 1000;
  std::optional<bool> server_down_;  // the platform's own key state: none
  std::vector<int32_t> announced_;
  QWidget window_;
  QWidget other_;
  QLineEdit* edit_ = nullptr;
  QLineEdit* read_only_ = nullptr;
  QComboBox* combo_ = nullptr;
  QPushButton* button_ = nullptr;
  std::unique_ptr<QtKeyboard> keyboard_;
};

TEST_F(QtKeyboardTest, MapsQtKeysToPolledVirtualKeyCodes) {
  struct Case {
    std::string name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;                // what the key types
    std::vector<int32_t> codes;  // what is announced for one tap
    quint32 scan_code = 0;       // the X keycode, where the case needs one
  };
  const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const int32_t point = VirtualKey(Control::小数点);
  const int32_t clear = VirtualKey(Control::清空);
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
    cases.push_back(
        {std::string("upper-case ") + letters[i], key, shift, QString(QChar(letters[i])), code});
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
      {"keypad decimal without Num Lock (Delete)", Qt::Key_Delete, keypad, "\x7f", {clear}, 91},
      {"main period", Qt::Key_Period, Qt::NoModifier, ".", {point}, 60},
      {"main comma", Qt::Key_Comma, Qt::NoModifier, ",", {point}, 59},
      {"main comma with Shift (a layout's shifted level)", Qt::Key_Comma, shift, ",", {point}, 59},
      {"keypad divide", Qt::Key_Slash, keypad, "/", {VirtualKey(Control::除号)}},
      {"keypad Enter", Qt::Key_Enter, keypad, "\r", {VirtualKey(Control::等号)}},
      {"Return", Qt::Key_Return, Qt::NoModifier, "\r", {VirtualKey(Control::等号)}},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", {VirtualKey(Control::退格)}},
      {"Shift+Backspace", Qt::Key_Backspace, shift, "\b", {VirtualKey(Control::退格)}},
      {"Ctrl+keypad 5", Qt::Key_5, keypad | Qt::ControlModifier, "5", {kNumpad5}},
      {"main plus with Shift", Qt::Key_Plus, shift, "+", {VirtualKey(Control::加号)}},
      {"main plus on a key of its own",
       Qt::Key_Plus,
       Qt::NoModifier,
       "+",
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
      {"keypad point without Num Lock (Delete)", Qt::Key_Delete, keypad, "\x7f", {clear}},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", {clear}},
      {"Shift+Delete", Qt::Key_Delete, shift, "\x7f", {clear}},
      {"F5", Qt::Key_F5, Qt::NoModifier, QString(), {VirtualKey(Control::十六进制)}},
      {"F6", Qt::Key_F6, Qt::NoModifier, QString(), {VirtualKey(Control::十进制)}},
      {"F7", Qt::Key_F7, Qt::NoModifier, QString(), {VirtualKey(Control::八进制)}},
      {"F8", Qt::Key_F8, Qt::NoModifier, QString(), {VirtualKey(Control::二进制)}},
      {"Shift+F8", Qt::Key_F8, shift, QString(), {VirtualKey(Control::二进制)}},
      {"F1", Qt::Key_F1, Qt::NoModifier, QString(), {}},
      {"F4", Qt::Key_F4, Qt::NoModifier, QString(), {}},
      {"F9", Qt::Key_F9, Qt::NoModifier, QString(), {}},
      {"F12", Qt::Key_F12, Qt::NoModifier, QString(), {}},
      {"e acute typed on the French 2 key", Qt::Key_Eacute, Qt::NoModifier, "\u00e9", {}},
      // U+0131, whose low byte is the digit 1.
      {"dotless i typed on the Turkish I key", Qt::Key_I, Qt::NoModifier, "\u0131", {}},
      {"keypad decimal key with no symbol on it",
       static_cast<Qt::Key>(0),
       Qt::NoModifier,
       QString(),
       {},
       91},
      {"keypad decimal key with a symbol Qt does not know",
       Qt::Key_unknown,
       Qt::NoModifier,
       QString(),
       {},
       91},
  };
  cases.insert(cases.end(), others.begin(), others.end());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeKeyboard();
    edit_->setFocus();
    Send(QEvent::KeyPress, c.key, c.modifiers, c.scan_code, false, c.text);
    Send(QEvent::KeyRelease, c.key, c.modifiers, c.scan_code, false, c.text);
    EXPECT_EQ(Announced(), c.codes);
    now_ms_ += QtKeyboard::kRepeatDelayMs;
    EXPECT_EQ(Answering(), std::vector<int32_t>{}) << "the tap left a key down";
  }
}

TEST_F(QtKeyboardTest, TheMainCommaIsThePointWhateverTheDecimalKeyTyped) {
  // Whatever the keypad's decimal key typed before, the comma counts the same.
  const int32_t point = VirtualKey(Control::小数点);
  struct Tap {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    quint32 scan_code;
    const char* text;
  };
  const Tap taps[] = {
      {Qt::Key_Comma, Qt::NoModifier, 59, ","}, {Qt::Key_Comma, Qt::KeypadModifier, 91, ","},
      {Qt::Key_Comma, Qt::NoModifier, 59, ","}, {Qt::Key_Period, Qt::KeypadModifier, 91, "."},
      {Qt::Key_Comma, Qt::NoModifier, 59, ","},
  };
  int number = 0;
  for (const Tap& tap : taps) {
    SCOPED_TRACE(::testing::Message() << "tap " << ++number << ": " << tap.text);
    Send(QEvent::KeyPress, tap.key, tap.modifiers, tap.scan_code, false, tap.text);
    Send(QEvent::KeyRelease, tap.key, tap.modifiers, tap.scan_code, false, tap.text);
    EXPECT_EQ(Announced(), std::vector<int32_t>{point});
  }
}

TEST_F(QtKeyboardTest, CodesOutsideTheTableNeverAnswer) {
  for (int32_t code : {-1, 0, 0x47, 0x1B, 256, 1000, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(::testing::Message() << "code " << code);
    EXPECT_EQ(keyboard_->GetAsyncKeyState(code), 0);
  }
}

TEST_F(QtKeyboardTest, AnnouncesEachPressOnceAndAnswersForAHeldKeyAfterTheRepeatDelay) {
  enum class Do {
    kPress,
    kRelease,
    kRepeat,
    kRepeatStamped,  // a repeat pair stamped ms after the press, delivered now
    kAnnounced,      // the presses announced since the last look
    kAsk,            // whether the query answers non-zero
    kWait,
    kServer,
    kActivateOther,
    kActivateWindow
  };
  struct Step {
    Do action;
    bool answers = false;  // kAsk
    Qt::Key key = Qt::Key_5;
    quint32 scan_code = 0;
    int64_t ms = 0;                   // kWait: how long
    std::size_t presses = 0;          // kAnnounced: how many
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
  const Step none{.action = Do::kAnnounced, .presses = 0};
  const Step once{.action = Do::kAnnounced, .presses = 1};
  const Step twice{.action = Do::kAnnounced, .presses = 2};
  const Step held{.action = Do::kAsk, .answers = true};
  const Step no{Do::kAsk, false};
  const Step wait_200{.action = Do::kWait, .ms = 200};
  const Step wait_300{.action = Do::kWait, .ms = 300};
  const Step away{Do::kActivateOther};
  const Step back{Do::kActivateWindow};
  const Case cases[] = {
      {"QuickTapCountsOnce", kNumpad5, {press, release, once, no, none}},
      {"DoubleTapCountsTwice", kNumpad5, {press, release, press, release, twice, no}},
      {"HeldKeyAnswersOnlyAfter500Ms",
       kNumpad5,
       {press,
        once,
        wait_200,
        no,
        wait_200,
        no,
        {.action = Do::kWait, .ms = 100},
        held,
        held,
        wait_200,
        held,
        release,
        no,
        none}},
      {"PressHeld300MsCountsOnce",
       kNumpad5,
       {press, once, wait_300, no, release, wait_300, no, none}},
      {"ReleasedAfter300MsStillCountsOnce", kNumpad5, {press, wait_300, release, once, no}},
      {"AutoRepeatAddsNoPressAndKeepsTheKeyDown",
       kNumpad5,
       {press, once, wait_300, wait_300, repeat, repeat, repeat, none, held, release, no}},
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
       {press,
        wait_300,
        release,
        {.action = Do::kWait, .ms = 1},
        press,
        twice,
        wait_300,
        no,
        wait_300,
        held,
        release,
        no}},
      {"ReleaseTheServerKnowsEndsTheRepeat",
       kNumpad5,
       {press,
        once,
        wait_300,
        wait_300,
        {.action = Do::kServer, .server = true},
        held,
        {.action = Do::kServer, .server = false},
        no,
        no}},
      {"PressesWhileAnotherWindowIsActiveDoNotCount",
       kNumpad5,
       {away, press, release, press, none, no, back, no, wait_300, wait_300, no, release, no,
        none}},
      {"LosingActivationLiftsHeldKeys",
       kNumpad5,
       {press, release, press, twice, away, no, back, no, wait_300, wait_300, no, release, no}},
      {"KeypadOneReleasedAsEndAfterNumLockChanged",
       kNumpad1,
       {{Do::kPress, false, Qt::Key_1, 87},
        once,
        wait_300,
        wait_300,
        held,
        {Do::kRelease, false, Qt::Key_End, 87},
        no}},
      // The platform is asked about a physical key; a press that names none
      // (as a synthesized event may) stays held until its release.
      {"HeldKeyOfNoKnownPhysicalKeyIsNotAskedOfThePlatform",
       kNumpad5,
       {{Do::kPress, false, Qt::Key_5, 0},
        once,
        {.action = Do::kServer, .server = false},
        wait_300,
        wait_300,
        held,
        {Do::kRelease, false, Qt::Key_5, 0},
        no}},
      // Keypad 5 and a second physical key of the same code (the digit row's
      // 5): the key is held from the first press, and repeats from it.
      {"SecondKeyOfTheCodeKeepsTheRepeatOfTheFirst",
       kNumpad5,
       {press, wait_300, {Do::kPress, false, Qt::Key_5, 14}, twice, wait_200, held, release, no}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_down_ = std::nullopt;
    announced_.clear();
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
        case Do::kAnnounced:
          EXPECT_EQ(Announced(), std::vector<int32_t>(step.presses, c.virtual_key));
          break;
        case Do::kAsk:
          EXPECT_EQ(keyboard_->GetAsyncKeyState(c.virtual_key) != 0, step.answers);
          break;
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
    EXPECT_EQ(Answering(), std::vector<int32_t>{}) << "nothing left down";
    EXPECT_EQ(Announced(), std::vector<int32_t>{}) << "a press left over";
    EXPECT_TRUE(keyboard_->Quiet());
  }
}

TEST_F(QtKeyboardTest, AReleaseOfNoKnownPhysicalKeyLiftsOnlyItsOwnCode) {
  // Synthesized events name no physical key: the release of one lifts its
  // code and no other key pressed without one.
  const int32_t numpad1 = VirtualKey(Control::数字1);
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier);
  Send(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier);
  Send(QEvent::KeyRelease, Qt::Key_1, Qt::KeypadModifier);
  EXPECT_EQ(Announced(), (std::vector<int32_t>{kNumpad5, numpad1}));
  now_ms_ += QtKeyboard::kRepeatDelayMs;
  EXPECT_EQ(Answering(), std::vector<int32_t>{kNumpad5}) << "keypad 5 was lifted with keypad 1";
  Send(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(Answering(), std::vector<int32_t>{});
}

TEST_F(QtKeyboardTest, WhereQtMakesTheRepeatsItselfARepeatIsNeverAPress) {
  // On Wayland Qt stamps its repeats with the press's time.
  MakeKeyboard(false);
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 77);
  now_ms_ += 600;
  for (int i = 0; i < 3; ++i) {
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
      QKeyEvent event(type, Qt::Key_5, Qt::KeypadModifier, 77, 0, 0, QString(), true);
      event.setTimestamp(static_cast<quint64>(now_ms_ - 600));
      QCoreApplication::sendEvent(window_.windowHandle(), &event);
    }
  }
  EXPECT_EQ(Announced(), std::vector<int32_t>{kNumpad5}) << "the repeats added presses";
  EXPECT_NE(keyboard_->GetAsyncKeyState(kNumpad5), 0) << "the key is held";
  Send(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, 77);
  EXPECT_EQ(Answering(), std::vector<int32_t>{});
}

TEST_F(QtKeyboardTest, AnUnflaggedRepeatPairOnX11KeepsTheKeyHeld) {
  // Qt missed the pair (the press was not yet queued behind the release): a
  // release and a press in one millisecond, 600 ms after the press.
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 77);
  ASSERT_EQ(Announced(), std::vector<int32_t>{kNumpad5});
  now_ms_ += 600;
  Send(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, 77);
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 77);
  EXPECT_EQ(Announced(), std::vector<int32_t>{}) << "the pair made a new press";
  EXPECT_EQ(Answering(), std::vector<int32_t>{kNumpad5}) << "the key is no longer held";
  // The same pair a few milliseconds after the press is a tool typing twice.
  now_ms_ += 50;
  Send(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, 77);
  now_ms_ += 20;
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 77);
  now_ms_ += 20;
  Send(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, 77);
  Send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 77);
  EXPECT_EQ(Announced(), (std::vector<int32_t>{kNumpad5, kNumpad5}));
}

TEST_F(QtKeyboardTest, APressWhileItsCodeIsHeldIsNoHalfOfARepeatPair) {
  // Return and keypad Enter type one code. Keypad Enter held, then, in one
  // millisecond as a tool may send them: its release, Return's press, and
  // keypad Enter's press again, while Return holds the code down. Return's
  // press, stamped with the release, passes for the pair's second half; a
  // repeat pair's press follows its release, so the last press is a press of
  // its own, and the one that counts.
  const int32_t equals = VirtualKey(Control::等号);
  constexpr quint32 kKeypadEnter = 104;
  constexpr quint32 kReturn = 36;
  Send(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, kKeypadEnter);
  ASSERT_EQ(Announced(), std::vector<int32_t>{equals});
  now_ms_ += 600;
  Send(QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier, kKeypadEnter);
  Send(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, kReturn);
  Send(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, kKeypadEnter);
  const std::vector<int32_t> announced = Announced();
  EXPECT_EQ(announced, std::vector<int32_t>{equals})
      << "keypad Enter pressed while Return held the code was taken for a repeat, or counted twice";
}

TEST_F(QtKeyboardTest, AnnouncesThePressesInTheOrderTheyWereMade) {
  const int32_t numpad3 = VirtualKey(Control::数字3);
  for (Qt::Key key : {Qt::Key_5, Qt::Key_3, Qt::Key_5}) {
    Send(QEvent::KeyPress, key, Qt::KeypadModifier);
    Send(QEvent::KeyRelease, key, Qt::KeypadModifier);
  }
  EXPECT_EQ(Announced(), (std::vector<int32_t>{kNumpad5, numpad3, kNumpad5}));
}

TEST_F(QtKeyboardTest, NoFocusedControlHidesAKeyFromTheKeyboard) {
  // Each press and release passes the window and then the focused control and
  // its parents; the keyboard must see each exactly once whoever accepts it.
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
      EXPECT_EQ(Announced().size(), 1U) << "press seen";
      EXPECT_EQ(Answering(), std::vector<int32_t>{}) << "held, but not yet for the repeat delay";
      now_ms_ += QtKeyboard::kRepeatDelayMs;
      EXPECT_NE(Answering(), std::vector<int32_t>{}) << "held past the repeat delay";
      QTest::keyRelease(window_.windowHandle(), key, Qt::KeypadModifier);
      EXPECT_EQ(Answering(), std::vector<int32_t>{}) << "release seen";
    }
    QTest::keyPress(window_.windowHandle(), Qt::Key_Backspace);
    QTest::keyRelease(window_.windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(Announced(), std::vector<int32_t>{VirtualKey(Control::退格)});
    EXPECT_EQ(Answering(), std::vector<int32_t>{});
  }
}

TEST_F(QtKeyboardTest, KeysStillReachTheFocusedControl) {
  edit_->setFocus();
  edit_->setCursorPosition(2);
  Tap(Qt::Key_5, Qt::KeypadModifier);
  Tap(Qt::Key_Period, Qt::KeypadModifier);
  Tap(Qt::Key_Backspace, Qt::NoModifier);
  EXPECT_EQ(edit_->text(), "105") << "typed into the box as without the keyboard watching";
  EXPECT_EQ(Announced(), (std::vector<int32_t>{kNumpad5, VirtualKey(Control::小数点),
                                               VirtualKey(Control::退格)}));

  combo_->setFocus();
  combo_->setCurrentIndex(0);
  Tap(Qt::Key_Down, Qt::NoModifier);
  EXPECT_EQ(combo_->currentIndex(), 1) << "arrow keys still move the selection";
}

}  // namespace
}  // namespace quorvix::ui
